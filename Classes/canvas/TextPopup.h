// Where the child types the words of a label.
#pragma once

#include "canvas/CanvasStyle.h"
#include "canvas/ConfirmPopup.h"

namespace vantoria {

class TextPopup final : public AnswerPopup {
public:
    explicit TextPopup(EditBox::InputMode mode);

    /// Opens for a label, which must stay while the popup is open. The field writes in `font`, if any.
    void edit(Label& label, const LabelFont* font);

    void touch(Vec2 point);
    void Close_Editbox_popup();

private:
    void onFullyGrown() override { call_editbox(); }
    void call_editbox();
    void Edit_Box();
    std::string Font_Apply() const { return fieldFont ? fieldFont->family : ""; }

    EditBox::InputMode inputMode;
    Label* editedLabel = nullptr;
    const LabelFont* fieldFont = nullptr;

    /// On the canvas and not on the popup, so that it is not squeezed.
    std::optional<Attached<EditBox>> editBox;
};

}  // namespace vantoria
