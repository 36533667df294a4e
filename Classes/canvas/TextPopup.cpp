#include "canvas/TextPopup.h"

namespace vantoria {
namespace {

/// The part of the popup's white well that is written in, on the screen. Words shrink only to the field's
/// width, so a wider field lets a long word run out over the popup's frame and onto the page.
constexpr Rect kWell{{350, 354}, {700, 434}};

}  // namespace

TextPopup::TextPopup(EditBox::InputMode mode)
    : AnswerPopup("editbox_backgrpund.png", {"editbox_done_icon.png", {416, 283}},
                  {"editbox_close_icon.png", {593, 283}}),
      inputMode(mode) {}

void TextPopup::edit(Label& label, const LabelFont* font) {
    editedLabel = &label;
    fieldFont = font;
    open();
}

void TextPopup::call_editbox() {
    // The back key may have closed the popup while it grew.
    if (isOpen() && !editBox) Edit_Box();
}

void TextPopup::Edit_Box() {
    const auto field = std::make_shared<EditBox>(EditBox::Style{.size = design(kWell.size()),
                                                                .fontFamily = Font_Apply(),
                                                                .fontSize = 30,
                                                                .fontColor = kBlack,
                                                                .maxLength = 15,
                                                                .placeholder = editedLabel->text(),
                                                                .inputMode = inputMode});
    field->setScale(meanScale());
    editBox.emplace(addAt(*parent(), field, kWell.centre(), depth::kEditBox));
}

void TextPopup::touch(Vec2 point) {
    const Answer answer = answerAt(point);
    if (answer == Answer::None) return;
    if (answer == Answer::Yes && editBox) editedLabel->setText((*editBox)->text());
    scheduleOnce<&TextPopup::Close_Editbox_popup>(*this, kPopupCloseDelay);
}

void TextPopup::Close_Editbox_popup() {
    close();
    editBox.reset();
    editedLabel = nullptr;
}

}  // namespace vantoria
