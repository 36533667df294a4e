// A picture on the graphics card. Colours are premultiplied by alpha and row 0 is the top.
#pragma once

#include <optional>
#include <span>

#include "graphics/GlObject.h"
#include "graphics/Image.h"

namespace engine {

enum class PixelFormat { None, RGBA8888, RGBA4444, RGB5A1, RGB565, A8 };

struct PixelLayout {
    GLenum format;
    GLenum type;
    std::size_t bytesPerPixel;
};

std::optional<PixelLayout> layoutOf(PixelFormat format);

/// A premultiplied picture and, if it is to have mipmaps, its halvings down to 1 x 1.
using Levels = std::vector<Image>;

class Texture {
public:
    virtual ~Texture() = default;

    /// From straight alpha. Decoded pictures always become RGBA8888.
    static Ref<Texture> fromImage(Image image);

    /// Uploads the bytes as they are. False for an unknown format, no area or too few bytes.
    bool initWithData(std::span<const std::uint8_t> data, PixelFormat pixelFormat, PixelSize pixelSize);

    /// RGBA8888 room for what is drawn into it, with nothing uploaded: its pixels are undefined until then.
    void allocate(PixelSize pixelSize);

    /// For a picture that is shown far smaller than it is.
    void useMipmaps() { wantsMipmaps = true; }

    /// How many times, since the program began, any texture has sent its pixels to the graphics card.
    static std::size_t uploadCount();

    /// Whether it can be drawn in this frame. A picture is not while it is being decoded, or while the
    /// frame has no room left to upload it; asking starts the decoding.
    virtual bool prepare() { return true; }

    /// Makes this the bound texture, ready to be drawn from, whatever that takes.
    virtual void bind();

    GLuint name() const { return handle.get(); }
    PixelFormat format() const { return texelFormat; }
    PixelSize size() const { return texelSize; }

protected:
    /// Makes the texture one of that format and size, from the bytes if there are any.
    void define(const PixelLayout& layout, PixelFormat pixelFormat, PixelSize pixelSize, const void* bytes);

    void initWithImage(Image image);
    void initWithLevels(const Levels& levels);

    /// Whether halvings are wanted, and possible at this size.
    bool mipmapsWanted() const;

    PixelSize texelSize;

private:
    GlTexture handle;
    PixelFormat texelFormat = PixelFormat::None;
    bool wantsMipmaps = false;
    bool hasMipmaps = false;
};

}  // namespace engine
