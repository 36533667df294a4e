#include "scene/Label.h"

#include <algorithm>

namespace engine {
namespace {

// Text is set larger than it is shown, so that it stays sharp when scaled up.
constexpr int kPixelsPerUnit = 2;

}  // namespace

Label::Label(const std::string& text, FontChoice font) : typeface(std::move(font)) {
    setText(text);
}

void Label::setText(const std::string& text) {
    constexpr double kUnitsPerPixel = 1.0 / kPixelsPerUnit;
    SetText set = fonts().set(text, {typeface.file, typeface.size * kPixelsPerUnit});
    const Vec2 size = set.image.size.inUnits() * kUnitsPerPixel;
    fit = std::min({1.0, room.x / size.x, room.y / size.y});

    words = text;
    end = {set.end.min * kUnitsPerPixel * fit, set.end.max * kUnitsPerPixel * fit};
    setTexture(Texture::fromImage(std::move(set.image)));
    setContentSize(size * fit);
}

void Label::keepWithin(Vec2 space) {
    room = space;
    setText(words);
}

}  // namespace engine
