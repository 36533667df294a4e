// A text field. It has the keyboard for as long as it is in the running scene.
#pragma once

#include "scene/Label.h"

namespace engine {

class EditBox final : public Node {
public:
    enum class InputMode { AnyText, SingleLine };

    struct Style {
        Vec2 size;
        std::string fontFamily;  ///< The default font stands in for one that is not shipped.
        int fontSize;
        Color3B fontColor;
        std::size_t maxLength;  ///< In characters.
        std::string placeholder;
        InputMode inputMode;
    };

    explicit EditBox(Style look);

    const std::string& text() const { return entry.text(); }

private:
    void type(std::string_view keys);

    void layOut();

    Style style;
    Label& placeholder;
    Label& entry;
    Sprite& caret;
};

}  // namespace engine
