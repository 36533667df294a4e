// Where the child mixes a colour. It reopens with the colour mixed last.
#pragma once

#include <widgets/ColorPicker.h>

#include "canvas/ConfirmPopup.h"

namespace vantoria {

class ColourPickerPopup final : public AnswerPopup {
public:
    ColourPickerPopup();

    Color3B mixedColour() const { return preview.color(); }

private:
    void valueChangedCallback() { preview.setColor(colourPicker.color()); }
    void onOpening() override { colourPicker.setTouchEnabled(true); }
    void onClosing() override { colourPicker.setTouchEnabled(false); }

    ColorPicker& colourPicker;
    Sprite& preview;
};

}  // namespace vantoria
