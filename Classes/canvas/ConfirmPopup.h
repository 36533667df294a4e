// A question in pictures, with a yes and a no.
#pragma once

#include "ui/Popup.h"

namespace vantoria {

enum class Answer { None, Yes, No };

/// A popup with one button that accepts and one that declines.
class AnswerPopup : public Popup {
public:
    struct ButtonPlace {
        const char* asset;
        Vec2 at;
    };

    AnswerPopup(const std::string& backgroundAsset, ButtonPlace yes, ButtonPlace no)
        : Popup(backgroundAsset),
          yesButton(addButton(*this, yes.asset, yes.at)),
          noButton(addButton(*this, no.asset, no.at)) {}

    /// Presses the button under the point. Closing is left to the caller.
    Answer answerAt(Vec2 point) {
        if (tryPress(yesButton, point)) return Answer::Yes;
        return tryPress(noButton, point) ? Answer::No : Answer::None;
    }

private:
    Button& yesButton;
    Button& noButton;
};

class ConfirmPopup final : public AnswerPopup {
public:
    explicit ConfirmPopup(const std::string& questionAsset)
        : AnswerPopup(questionAsset, {"alert_popupYes.png", {413, 277}}, {"alert_popupNo.png", {603, 277}}) {}
};

}  // namespace vantoria
