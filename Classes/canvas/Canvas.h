// The body of both canvases: two stages around one drawing surface, and the order in which they get a touch.
//
// Done leads from the first stage to the second and from there to the share screen; back leads the other way.
#pragma once

#include <set>

#include "canvas/ColouringStage.h"
#include "canvas/ItemStage.h"
#include "ui/Screen.h"

namespace vantoria {

class Canvas : public Screen {
public:
    void init();

protected:
    explicit Canvas(const CanvasStyle& canvasStyle);

    virtual void enterSecondStage() = 0;

    /// In the moment between the done tap and `enterSecondStage`, which may prepare what takes long.
    virtual void prepareSecondStage() {}

    /// Returns to the first stage.
    virtual void Manage_() = 0;

    virtual void choosePattern(int number) = 0;
    virtual void Save_Render_Texture() = 0;

    /// The picture and its gallery copy are on the disk and counted; time for ShareScreenReplace.
    virtual void onSaved() = 0;

    /// Slides in a new palette and new tools, in place of any earlier ones.
    void bringNewColouringStage();

    /// The paper with everything on it and nothing around it.
    Ref<RenderTexture> snapshot();

    /// Writes the picture and its gallery copy. The canvas is deaf until the share screen replaces it; if a
    /// file cannot be written, the canvas simply stays, and done can be tapped again.
    void save(const Ref<RenderTexture>& picture);
    void ShareScreenReplace();

    const CanvasStyle& style;
    DrawingSurface surface;
    Button& backIcon;
    Button& doneIcon;
    DrawingMode mode;
    ItemStage items;
    std::unique_ptr<ColouringStage> colouring;

private:
    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches& touches);
    void onTouchesEnded(const Touches& touches);
    void onTouchesCancelled(const Touches& touches);
    void onBackKey() override;

    /// The done tap that saves is a promise, which an end of the program keeps.
    void onProgramEnd() override;

    Flow touchStageIcons(Vec2 point);
    void goBack();
    void After_Done_Screen();
    void changeStage();
    void NavigateToHome();

    bool isColouring() const { return stage == Stage::Colouring; }
    bool isPopupOpen() const { return isColouring() ? colouring->isPopupOpen() : items.isPopupOpen(); }

    Stage stage;

    /// From the done tap that saves until the picture is taken.
    bool saveIsDue = false;

    /// Touches that began on a popup. They leave the picture alone even after the popup has gone.
    std::set<TouchId> popupTouches;
};

}  // namespace vantoria
