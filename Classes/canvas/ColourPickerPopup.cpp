/*
 * Lays out the colour picker with its two answer buttons and tints a preview to match each change.
 */
#include "canvas/ColourPickerPopup.h"

namespace vantoria {
namespace {

constexpr Color3B kFirstMix{37, 46, 252};

}  // namespace

ColourPickerPopup::ColourPickerPopup()
    : AnswerPopup("colorBackpopup.png", {"colorpicker_color_Done.png", {514, 596}},
                  {"colorpopup_btnclose.png", {719, 601}}),
      colourPicker(addAt(*this, std::make_shared<ColorPicker>(kFirstMix), {635, 470})),
      preview(addSprite(*this, "colorpicker_colorFill.png", {462, 596})) {
    colourPicker.setScale(2.3);
    colourPicker.onValueChanged([this] { valueChangedCallback(); });
    // `mixedColour` reads this tint, so it needs the picker's starting colour before any change
    // arrives.
    preview.setColor(kFirstMix);
}

}  // namespace vantoria
