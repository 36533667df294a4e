// A texture that keeps its pixels in memory, where they can be read, changed and uploaded again.
#pragma once

#include <graphics/Texture.h>

#include "Prelude.h"

namespace vantoria {

class CCTexture2DMutable final : public Texture {
public:
    /// Adopts the buffer, top row first. On failure the texture stays without one.
    bool initWithData(PixelBytes&& data, PixelFormat pixelFormat, PixelSize pixelSize);

    /// The point counts pixels from the top left. Outside the picture is transparent black.
    Color4B pixelAt(Vec2 point) const;

    /// False outside the picture. The change shows after `apply`.
    bool setPixelAt(Vec2 point, Color4B colour);

    /// The whole buffer, for work on rows at a time.
    std::span<std::uint8_t> pixels() { return texData; }

    /// Uploads the whole buffer.
    void apply();

private:
    std::optional<std::size_t> offsetOf(Vec2 point) const;

    PixelBytes texData;
    PixelLayout layout{};
};

/// The own page's texture needs nothing of its own.
using CCTexture2DMutable1 = CCTexture2DMutable;

}  // namespace vantoria
