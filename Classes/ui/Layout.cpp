/*
 * Turns design positions and scales into the engine's with one factor for each axis, and places
 * sprites by them.
 */
#include "ui/Layout.h"

#include <scene/Director.h>

#include "Globals.h"

namespace vantoria {

double POSITION_X() {
    // The frame's width is measured against the design side of the same orientation: a portrait
    // frame of 1536 by 2048 gives 1536 / 768 = 2, and POSITION_Y gives 2048 / 1024 = 2.
    const auto [width, height] = director().designSize();
    return width / (width < height ? kDesignSize.y : kDesignSize.x);
}

double POSITION_Y() {
    const auto [width, height] = director().designSize();
    return height / (width > height ? kDesignSize.y : kDesignSize.x);
}

Vec2 design(Vec2 point) {
    return point * plainScale();
}

PixelSize designPixels(Vec2 size) {
    return {static_cast<int>(design(size).x), static_cast<int>(design(size).y)};
}

Vec2 plainScale(double factor) {
    return Vec2{POSITION_X(), POSITION_Y()} * factor;
}

Vec2 squeezedScale(double factor) {
    return plainScale(factor) * Vec2{globals.Btn_Scale_X, 1};
}

Vec2 meanScale(double factor) {
    // Factors of 2 and 1 give 1.5 on both axes, so nothing is stretched.
    const double mean = (POSITION_X() + POSITION_Y()) / 2;
    return Vec2{mean, mean} * factor;
}

double edgeShift(double times) {
    return times * globals.QMX_I5_Width;
}

Sprite& addSprite(Node& parent, const std::string& asset, Vec2 at, Vec2 scale, int z) {
    Sprite& sprite = addAt(parent, std::make_shared<Sprite>(asset), at, z);
    sprite.setScale(scale);
    return sprite;
}

Sprite& addCentred(Node& parent, const std::string& asset) {
    Sprite& sprite = parent.addChild(std::make_shared<Sprite>(asset));
    // The parent's content size is already in its own units, so design() is not applied.
    sprite.setPosition(parent.contentSize() * 0.5);
    return sprite;
}

}  // namespace vantoria
