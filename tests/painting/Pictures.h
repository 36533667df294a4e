// Pictures to fill, and a look at what the graphics card holds.
#pragma once

#include <scene/RenderTexture.h>

#include "support/Rig.h"

namespace vantoria::testing {

constexpr Color4B kPaper{255, 255, 255, 255};
constexpr Color4B kInk{0, 0, 0, 255};
constexpr Color4B kRed{230, 30, 40, 255};

/// Ink where `isInk(x, y)` says so, and paper elsewhere.
Image lineArt(PixelSize size, const auto& isInk) {
    Image picture = Image::blank(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) picture.set(x, y, isInk(x, y) ? kInk : kPaper);
    }
    return picture;
}

/// Teeth one pixel wide that hang from the top row: a run for every other pixel.
inline Image comb(PixelSize size) {
    return lineArt(size, [](int x, int y) { return y > 0 && x % 2 == 1; });
}

/// One corridor a pixel wide that runs down a column, up the next but one, and so on.
inline Image meander(PixelSize size) {
    return lineArt(size, [size](int x, int y) {
        const bool turn = x % 4 == 1 ? y == 0 : y == size.height - 1;
        return x % 2 == 1 && !turn;
    });
}

/// Columns a pixel wide, each a region of its own.
inline Image stripes(PixelSize size) {
    return lineArt(size, [](int x, int) { return x % 2 == 1; });
}

/// The sprite as it is drawn, pixel for pixel.
inline Image drawn(Sprite& sprite) {
    const Vec2 size = sprite.contentSize();
    const Vec2 place = sprite.position();
    RenderTexture sheet({static_cast<int>(size.x), static_cast<int>(size.y)});
    Image image;
    sprite.setPosition(size * 0.5);
    sheet.record([&] { sprite.visit(); });
    sheet.record([&] { image = renderer().readPixels(); });
    sprite.setPosition(place);
    return image;
}

}  // namespace vantoria::testing
