// A picture in memory, and PNG in and out.
#pragma once

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

namespace engine {

using PixelBytes = std::vector<std::uint8_t>;

/// RGBA8888, top row first, no gap between rows.
struct Image {
    PixelSize size;
    PixelBytes bytes;

    /// Transparent all over.
    static Image blank(PixelSize size) { return {size, PixelBytes(size.area() * sizeof(Color4B))}; }

    bool operator==(const Image&) const = default;

    Color4B at(int x, int y) const {
        const std::uint8_t* pixel = &bytes[offset(x, y)];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    void set(int x, int y, Color4B colour) { std::memcpy(&bytes[offset(x, y)], &colour, sizeof colour); }

    void premultiply();
    void unpremultiply();

private:
    std::size_t offset(int x, int y) const { return static_cast<std::size_t>(y * size.width + x) * 4; }
};

/// Half as wide and as high, down to 1, each pixel the mean of those it covers. For premultiplied pixels.
Image halved(const Image& image);

/// Any kind of PNG, as straight-alpha RGBA. A file that is damaged or absurdly large is logged once.
std::optional<Image> readPng(const std::filesystem::path& path);

/// The size from the header alone, under the same rules.
std::optional<PixelSize> readPngSize(const std::filesystem::path& path);

std::optional<std::vector<std::byte>> encodePng(const Image& image);

}  // namespace engine
