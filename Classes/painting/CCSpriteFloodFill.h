// Line art that fills its own closed regions.
#pragma once

#include <scene/Sprite.h>

#include "painting/CCTexture2DMutable.h"
#include "painting/ScanlineFill.h"

namespace vantoria {

/// The picture canvas's line art.
class CCSpriteFloodFill : public Sprite {
public:
    CCSpriteFloodFill() : CCSpriteFloodFill({460, 460}) {}

    /// Takes over the image's pixels as they are. An image that is empty or larger than the twin takes is
    /// logged, and nothing of it can be filled.
    void spriteWithImage(Image image);

    /// Fills the region under a world point; the next frame shows it.
    void fillFromPoint(Vec2 point, Color4B colour);

protected:
    explicit CCSpriteFloodFill(PixelSize largestPicture) : largest(largestPicture) {}

private:
    struct Pixel {
        int column;
        int row;
    };

    std::optional<Pixel> pixelUnder(Vec2 point) const;

    PixelSize largest;
    Ref<CCTexture2DMutable> mutableTexture = std::make_shared<CCTexture2DMutable>();
    std::optional<ScanlineFill> fill;
};

/// The own page's line art.
class CCSpriteFloodFill1 final : public CCSpriteFloodFill {
public:
    CCSpriteFloodFill1() : CCSpriteFloodFill({666, 509}) {}
};

}  // namespace vantoria
