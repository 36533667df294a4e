// The panel of swatches on the left of the colouring stage.
#pragma once

#include "canvas/PaletteColours.h"
#include "canvas/SidePanel.h"
#include "ui/Button.h"

namespace vantoria {

class Palette final : public SidePanel {
public:
    /// `mixedColour` tints the plus sign of the button that opens the picker.
    explicit Palette(Color3B mixedColour);

    Color3B selectedColour() const;

    bool tryPressCustomColour(Vec2 point) { return customColourButton.tryPress(point); }
    void touchArrows(Vec2 point);

    /// Selects the colour under the point; false if there is none.
    bool trySelect(Vec2 point);

    /// Keeps a colour in the next free slot and shows it, selected.
    void addMixed(Color3B colour);

private:
    struct Swatch {
        Button& blob;
        Sprite& frame;
    };

    void Create_Left_Panel();
    void NextPrevious_LeftPanel();
    void paint(int slot);
    void moveTick();
    void hideTickOverOtherColours();
    void update(double /*seconds*/) override { hideTickOverOtherColours(); }

    PaletteColours colours;
    Sprite& background;
    Button& prevArrow;
    Button& nextArrow;
    Button& customColourButton;
    Sprite& customColourPreview;
    Sprite& tickMark;
    std::map<int, Swatch> swatches;
};

}  // namespace vantoria
