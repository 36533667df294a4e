/*
 * Keeps a texture's pixels in memory, where they can be read and changed one by one, and uploads
 * them on request. Positions become byte offsets in offsetOf, and decode and encode translate
 * between Color4B and the texture's format. Changes stay in memory until apply sends the whole
 * picture to OpenGL, so many of them can share one upload.
 */
#include "painting/CCTexture2DMutable.h"

namespace vantoria {
namespace {

constexpr std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

int readWord(const std::uint8_t* pixel) {
    std::uint16_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

void writeWord(std::uint8_t* pixel, int value) {
    const auto word = static_cast<std::uint16_t>(value);
    std::memcpy(pixel, &word, sizeof word);
}

Color4B decode(PixelFormat pixelFormat, const std::uint8_t* pixel) {
    switch (pixelFormat) {
        case PixelFormat::RGBA8888: return {pixel[0], pixel[1], pixel[2], pixel[3]};
        case PixelFormat::RGBA4444: {
            const int v = readWord(pixel);
            return {byte((v >> 12) * 17), byte((v >> 8 & 15) * 17), byte((v >> 4 & 15) * 17),
                    byte((v & 15) * 17)};
        }
        case PixelFormat::RGB5A1: {
            const int v = readWord(pixel);
            return {byte(v >> 11 << 3), byte((v >> 6 & 31) << 3), byte((v >> 1 & 31) << 3),
                    byte((v & 1) * 255)};
        }
        case PixelFormat::RGB565: {
            const int v = readWord(pixel);
            return {byte(v >> 11 << 3), byte((v >> 5 & 63) << 2), byte((v & 31) << 3), 255};
        }
        case PixelFormat::A8: return withAlpha(kWhite, *pixel);
        case PixelFormat::None: break;
    }
    return {};
}

// Packing drops the low bits, so a colour may not read back as it was set: in RGB565 a red of 205
// is stored as 25 and decoded as 200. In RGB5A1 any alpha but zero becomes full, and A8 keeps the
// alpha alone.
void encode(PixelFormat pixelFormat, std::uint8_t* pixel, Color4B colour) {
    const auto [r, g, b, a] = colour;
    switch (pixelFormat) {
        case PixelFormat::RGBA8888: std::memcpy(pixel, &colour, sizeof colour); break;
        case PixelFormat::RGBA4444:
            writeWord(pixel, r >> 4 << 12 | g >> 4 << 8 | b >> 4 << 4 | a >> 4);
            break;
        case PixelFormat::RGB5A1:
            writeWord(pixel, r >> 3 << 11 | g >> 3 << 6 | b >> 3 << 1 | (a ? 1 : 0));
            break;
        case PixelFormat::RGB565: writeWord(pixel, r >> 3 << 11 | g >> 2 << 5 | b >> 3); break;
        case PixelFormat::A8: *pixel = a; break;
        case PixelFormat::None: break;
    }
}

}  // namespace

bool CCTexture2DMutable::initWithData(PixelBytes&& data, PixelFormat pixelFormat, PixelSize pixelSize) {
    const auto knownLayout = layoutOf(pixelFormat);
    if (!knownLayout || !Texture::initWithData(data, pixelFormat, pixelSize)) return false;
    // The bytes are moved only after the base has succeeded, so a refused picture leaves them
    // unmoved.
    texData = std::move(data);
    layout = *knownLayout;
    return true;
}

std::optional<std::size_t> CCTexture2DMutable::offsetOf(Vec2 point) const {
    // Negative points are refused before the casts below, which would turn -0.5 into 0.
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < size().width && point.y < size().height;
    if (texData.empty() || !inside) return std::nullopt;
    // Point (3.7, 2.2) in a picture 460 wide is pixel 2 * 460 + 3 = 923, which starts at byte 3692
    // when a pixel takes 4 bytes.
    const int index = static_cast<int>(point.y) * size().width + static_cast<int>(point.x);
    return static_cast<std::size_t>(index) * layout.bytesPerPixel;
}

Color4B CCTexture2DMutable::pixelAt(Vec2 point) const {
    const auto offset = offsetOf(point);
    return offset ? decode(format(), &texData[*offset]) : Color4B{};
}

bool CCTexture2DMutable::setPixelAt(Vec2 point, Color4B colour) {
    const auto offset = offsetOf(point);
    if (offset) encode(format(), &texData[*offset], colour);
    return offset.has_value();
}

void CCTexture2DMutable::apply() {
    if (texData.empty()) return;
    glBindTexture(GL_TEXTURE_2D, name());
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.format), size().width, size().height, 0,
                 layout.format, layout.type, texData.data());
    // Leaves no texture bound, whatever was bound before.
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace vantoria
