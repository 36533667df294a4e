#include "painting/CCSpriteFloodFill.h"

#include <algorithm>

#include "Globals.h"

namespace vantoria {
namespace {

// Pure black is the outline and never takes paint, so a black fill could not be repainted.
constexpr std::uint8_t kNearBlack = 15;
constexpr Color4B kDarkestPaint{20, 15, 15, 255};

/// From where a canvas puts its picture to the picture's own space.
struct Placement {
    int sides;
    int top;
    int bottom;
};

constexpr Placement kPicturePlacement{.sides = 317, .top = 149, .bottom = 149};
constexpr Placement kOwnPagePlacement{.sides = 204, .top = 124, .bottom = 125};  // its height is odd

int whole(double value) {
    return static_cast<int>(value);
}

}  // namespace

void CCSpriteFloodFill::spriteWithImage(Image image) {
    fill.reset();
    const bool adopted =
        mutableTexture->initWithData(std::move(image.bytes), PixelFormat::RGBA8888, image.size);
    setTexture(mutableTexture);
    if (adopted && image.size.width <= largest.width && image.size.height <= largest.height) {
        fill.emplace(mutableTexture->pixels(), image.size);
    } else {
        logWarning("cannot fill a picture of %d x %d pixels", image.size.width, image.size.height);
    }
}

void CCSpriteFloodFill::fillFromPoint(Vec2 point, Color4B colour) {
    if (const auto seed = pixelUnder(point); seed && fill) {
        const bool tooDark = std::max({colour.r, colour.g, colour.b}) <= kNearBlack;
        fill->floodFillTexture(seed->column, seed->row, tooDark ? kDarkestPaint : colour);
    }
    mutableTexture->apply();
}

std::optional<CCSpriteFloodFill::Pixel> CCSpriteFloodFill::pixelUnder(Vec2 point) const {
    const Placement shift =
        globals.WhichPictureSelected == kOwnPageCategory ? kOwnPagePlacement : kPicturePlacement;
    const int halfWidth = whole(contentSize().x * scale().x) / 2;
    const int halfHeight = whole(contentSize().y * scale().y) / 2;
    const int left = whole(position().x - halfWidth) - shift.sides;
    const int right = whole(position().x + halfWidth) - shift.sides;
    const int top = whole(position().y + halfHeight) - shift.top;
    const int bottom = whole(position().y - halfHeight) - shift.bottom;

    const auto p = toLocal(point);
    if (!p || p->x < left || p->x > right || p->y < bottom || p->y > top) return std::nullopt;
    // A tap on the lower edge is on the bottom row, not the top one.
    return Pixel{
        .column = whole(whole(p->x - left) / scale().x),
        .row = p->y > bottom ? whole(whole(top - p->y) / scale().y) : mutableTexture->size().height - 1};
}

}  // namespace vantoria
