/*
 * Ties a texture to a node: the content size follows the picture, and drawing and hit testing both
 * use that box.
 */
#include "scene/Sprite.h"

#include "graphics/TextureCache.h"

namespace engine {

void Sprite::setAsset(const std::string& assetName) {
    setTexture(textures().get(assetName));
    // Has to follow `setTexture`, which clears the name.
    name = assetName;
}

void Sprite::setTexture(Ref<Texture> texture) {
    name.clear();
    picture = std::move(texture);
    setContentSize(picture ? picture->size().inUnits() : Vec2{});
}

void Sprite::useMipmaps() {
    if (picture) picture->useMipmaps();
}

void Sprite::preload() {
    if (picture) picture->bind();
}

void Sprite::draw(const Affine& toWorld) {
    renderer().draw(picture, {toWorld, contentSize(), tint, blend, flippedY});
}

bool Sprite::drawsAt(Vec2 local) const {
    // Transparent pixels inside the rectangle count as covered.
    return picture && tint.a > 0 && Rect{{}, contentSize()}.contains(local);
}

}  // namespace engine
