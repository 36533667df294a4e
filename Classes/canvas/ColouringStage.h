// Colouring: the palette, the tools and their popups, and what a finger does on the paper with them.
#pragma once

#include "canvas/ColourPickerPopup.h"
#include "canvas/DrawingSurface.h"
#include "canvas/Palette.h"
#include "canvas/Toolbox.h"
#include "ui/InputLock.h"

namespace vantoria {

class ColouringStage : Pinned {
public:
    /// What belongs to the canvas and outlives the stage.
    struct Setting {
        Node& canvas;
        InputLock& inputLock;
        DrawingSurface& surface;
        DrawingMode& mode;
        std::function<void()> restart;
    };

    explicit ColouringStage(Setting canvasParts);

    void slideAway(double wait);
    void slideBack();

    bool isPopupOpen() const;

    /// Closes the open popup as its No would; false if there is none.
    bool dismissPopup();

    void touchBegan(Vec2 point);
    void dragSlider(Vec2 point) { tools.dragSlider(point); }
    bool letGoOfSlider() { return tools.letGoOfSlider(); }

    /// Draws or erases along a move, if the tool in hand does.
    void stroke(const Touch& touch);

    /// Fills at the end of a touch, if the tool in hand does.
    void fill(Vec2 point);

private:
    void touchOpenPopup(Vec2 point);
    void answerPicker(Answer answer);
    void answerColourReset(Answer answer);
    void answerClear(Answer answer);
    void answerRestart(Answer answer);

    Flow touchPanels(Vec2 point);
    void touchToolsAndSwatches(Vec2 point);
    void openPicker();
    void keepMixedColour();

    void Close_ColorPicker_popup();
    void Close_Delete_popup() { clearPopup->close(); }

    Setting setting;
    Toolbox tools;
    Attached<ColourPickerPopup> picker;
    Attached<Palette> palette;
    Attached<ConfirmPopup> clearPopup;
    Attached<ConfirmPopup> restartPopup;
    Attached<ConfirmPopup> colourResetPopup;

    /// The pencil draws in the picker's colour instead of the selected one.
    bool usePickerColour = false;
};

}  // namespace vantoria
