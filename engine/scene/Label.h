// Text in the scene, left-aligned and exactly as large as its lines.
#pragma once

#include <limits>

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

    /// Shrinks the text as far as it must to fit into `room`, now and whenever it changes.
    void keepWithin(Vec2 room);

    /// 1, or less if the text had to shrink.
    double shrink() const { return fit; }

private:
    FontChoice typeface;
    std::string words;
    Rect end;
    Vec2 room{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    double fit = 1;
};

}  // namespace engine
