// Text in the scene, left-aligned and exactly as large as its lines.
#pragma once

#include "graphics/FontLibrary.h"
#include "scene/Sprite.h"

namespace engine {

class Label final : public Sprite {
public:
    Label(const std::string& text, FontChoice font);

    const std::string& text() const { return words; }
    void setText(const std::string& text);

    /// Where a next character would start, one line high, in the label's own space.
    Rect textEnd() const { return end; }

private:
    FontChoice typeface;
    std::string words;
    Rect end;
};

}  // namespace engine
