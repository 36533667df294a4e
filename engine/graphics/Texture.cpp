/*
 * Puts pixels on the graphics card and keeps the format, size and mipmap state that go with them.
 * Uploads and empty allocations both end in define, which binds the texture, sets its first level
 * and marks its mipmaps as absent. Halvings then arrive in one of two ways: ready-made through
 * initWithLevels, or generated by bind when they are wanted and still absent. All of it needs a
 * current GL context.
 */
#include "graphics/Texture.h"

#include <bit>
#include <string_view>

namespace engine {
namespace {

std::size_t uploads = 0;

// Plain OpenGL ES 2.0 allows mipmaps only where both sides are powers of two: 256 x 64 passes,
// while 300 x 200 needs the extension.
bool canHaveMipmaps(PixelSize size) {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return (std::has_single_bit(static_cast<unsigned>(size.width)) &&
            std::has_single_bit(static_cast<unsigned>(size.height))) ||
           extensions.find("GL_OES_texture_npot") != std::string_view::npos;
}

}  // namespace

std::optional<PixelLayout> layoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return PixelLayout{GL_RGBA, GL_UNSIGNED_BYTE, 4};
        case PixelFormat::RGBA4444: return PixelLayout{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
        case PixelFormat::RGB5A1: return PixelLayout{GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2};
        case PixelFormat::RGB565: return PixelLayout{GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        case PixelFormat::A8: return PixelLayout{GL_ALPHA, GL_UNSIGNED_BYTE, 1};
        case PixelFormat::None: break;
    }
    return std::nullopt;
}

Ref<Texture> Texture::fromImage(Image image) {
    auto texture = std::make_shared<Texture>();
    texture->initWithImage(std::move(image));
    return texture;
}

void Texture::initWithImage(Image image) {
    image.premultiply();
    initWithData(image.bytes, PixelFormat::RGBA8888, image.size);
}

void Texture::initWithLevels(const Levels& levels) {
    // The list must not be empty. This call leaves the texture bound, and the uploads below rely
    // on that.
    initWithData(levels.front().bytes, PixelFormat::RGBA8888, levels.front().size);
    if (levels.size() == 1) return;
    // The chain has to reach 1 x 1, or GL treats the texture as incomplete: 8 x 4 is followed by 4
    // x 2, 2 x 1 and 1 x 1.
    for (GLint level = 1; const Image& halving : std::span(levels).subspan(1)) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, halving.size.width, halving.size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, halving.bytes.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Set last, since define has cleared it; it keeps bind from generating the halvings again.
    hasMipmaps = true;
}

bool Texture::mipmapsWanted() const {
    return wantsMipmaps && canHaveMipmaps(texelSize);
}

bool Texture::initWithData(std::span<const std::uint8_t> data, PixelFormat pixelFormat, PixelSize pixelSize) {
    const auto layout = layoutOf(pixelFormat);
    if (!layout || pixelSize.width <= 0 || pixelSize.height <= 0) return false;
    // A 100 x 50 picture in RGB565 needs 10000 bytes. GL is not told the length and would read
    // past the end of a shorter span.
    if (data.size() < pixelSize.area() * layout->bytesPerPixel) return false;

    define(*layout, pixelFormat, pixelSize, data.data());
    ++uploads;
    return true;
}

void Texture::allocate(PixelSize pixelSize) {
    define(*layoutOf(PixelFormat::RGBA8888), PixelFormat::RGBA8888, pixelSize, nullptr);
}

void Texture::define(const PixelLayout& layout, PixelFormat pixelFormat, PixelSize pixelSize,
                     const void* bytes) {
    glBindTexture(GL_TEXTURE_2D, name());
    // The default filter expects mipmaps, without which the texture could not be sampled. Clamping
    // is likewise required for sides that are no powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.format), pixelSize.width, pixelSize.height, 0,
                 layout.format, layout.type, bytes);
    texelFormat = pixelFormat;
    texelSize = pixelSize;
    // The new first level makes any earlier halvings out of date.
    hasMipmaps = false;
}

std::size_t Texture::uploadCount() {
    return uploads;
}

void Texture::bind() {
    glBindTexture(GL_TEXTURE_2D, name());
    if (!wantsMipmaps || hasMipmaps) return;
    // Where mipmaps are impossible the wish is dropped too, so later binds do not search the
    // extensions again.
    wantsMipmaps = hasMipmaps = canHaveMipmaps(texelSize);
    if (hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
}

}  // namespace engine
