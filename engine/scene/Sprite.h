// A picture in the scene, one pixel a unit.
#pragma once

#include <string>

#include "graphics/Renderer.h"
#include "scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() = default;

    /// A missing asset gives a sprite of no size.
    explicit Sprite(const std::string& assetName) { setAsset(assetName); }
    explicit Sprite(Ref<Texture> texture) { setTexture(std::move(texture)); }

    void setAsset(const std::string& assetName);
    void setTexture(Ref<Texture> texture);
    const Ref<Texture>& texture() const { return picture; }

    /// Empty unless the picture came from an asset.
    const std::string& asset() const { return name; }

    /// For a picture that is shown far smaller than it is.
    void useMipmaps();

    /// Decodes the picture now instead of when it is first drawn.
    void preload();

    // Colour and opacity are the sprite's own and do not pass to its children.
    Color3B color() const { return tint.rgb(); }
    void setColor(Color3B colour) { tint = withAlpha(colour, tint.a); }
    std::uint8_t opacity() const { return tint.a; }
    void setOpacity(std::uint8_t opacity) { tint.a = opacity; }

    void setBlend(Blend mode) { blend = mode; }
    void setFlippedY(bool flipped) { flippedY = flipped; }

protected:
    void draw(const Affine& toWorld) override;
    bool drawsAt(Vec2 local) const override;

private:
    std::string name;
    Ref<Texture> picture;
    Color4B tint = withAlpha(kWhite);
    Blend blend = Blend::Over;
    bool flippedY = false;
};

}  // namespace engine
