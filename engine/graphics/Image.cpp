/*
 * Decodes PNG files into straight-alpha RGBA, encodes such pictures again, and converts or halves
 * pixels in memory. Reading goes through a PngReader: its constructor loads the bytes, readHeader
 * checks them and the dimensions, and readPixels may follow only if that succeeded. What libpng or
 * the size limit refuses is logged and comes back as an empty optional. The conversions and
 * halving touch no file, and halving expects premultiplied pixels.
 */
#include "graphics/Image.h"

#include <png.h>

#include <algorithm>

#include "core/Log.h"
#include "core/Ref.h"
#include "storage/Files.h"

namespace engine {
namespace {

// With four bytes a pixel, this keeps a decoded picture within 2048 * 2048 * 4 bytes, which is 16
// MiB.
constexpr png_uint_32 kLargestSide = 2048;

// The largest picture, stored as plainly as PNG allows (16 bits a channel, a filter byte a row, no
// compression), takes 32 MiB; twice that leaves room for the chunks and wrapping of any real file. A larger
// file is damaged.
constexpr std::size_t kLargestFile = 2 * std::size_t{kLargestSide} * (1 + std::size_t{kLargestSide} * 8);

/// Opaque pixels, which are most, look the same either way and are left alone.
template <Color4B (*Convert)(Color4B)>
void convertTranslucent(PixelBytes& bytes) {
    std::uint8_t* const end = bytes.data() + bytes.size();
    for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += sizeof(Color4B)) {
        if (pixel[3] == 255) continue;
        // Alpha 0 is settled here, so Convert is given only alphas from 1 to 254.
        const Color4B colour = pixel[3] == 0 ? Color4B{} : Convert({pixel[0], pixel[1], pixel[2], pixel[3]});
        std::memcpy(pixel, &colour, sizeof colour);
    }
}

// Stays where it is built, because png holds memory of libpng that a copy would free a second
// time.
class PngReader : Pinned {
public:
    explicit PngReader(std::filesystem::path location)
        : path(std::move(location)), file(readFile(path, kLargestFile)) {
        png.version = PNG_IMAGE_VERSION;
    }
    ~PngReader() { png_image_free(&png); }

    std::optional<PixelSize> readHeader() {
        if (!file) return std::nullopt;
        if (png_image_begin_read_from_memory(&png, file->data(), file->size()) == 0)
            return refuse(png.message);
        if (png.width > kLargestSide || png.height > kLargestSide) return refuse("too large");
        return PixelSize{static_cast<int>(png.width), static_cast<int>(png.height)};
    }

    std::optional<Image> readPixels(PixelSize size) {
        Image image = Image::blank(size);
        // Set after the header is read, since reading it fills in the file's own format.
        png.format = PNG_FORMAT_RGBA;
        // Without this flag, a 16-bit file that does not state its encoding would be taken as
        // linear.
        png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        if (png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr) == 0)
            return refuse(png.message);
        return image;
    }

private:
    std::nullopt_t refuse(const char* reason) const {
        logWarningOnce("cannot decode %s: %s", path.c_str(), reason);
        return std::nullopt;
    }

    // Declared before the file, whose initialiser reads it.
    std::filesystem::path path;
    std::optional<std::vector<std::byte>> file;  // read whole, for it is small beside its pixels
    png_image png{};
};

}  // namespace

void Image::premultiply() {
    convertTranslucent<premultiplied>(bytes);
}

void Image::unpremultiply() {
    convertTranslucent<unpremultiplied>(bytes);
}

Image halved(const Image& image) {
    const PixelSize from = image.size;
    // An odd last row or column is dropped: a width of 5 gives 2, made from columns 0 to 3. A
    // width of 1 stays 1, and its column is then counted twice.
    Image half = Image::blank({std::max(1, from.width / 2), std::max(1, from.height / 2)});
    for (int y = 0; y < half.size.height; ++y) {
        const int top = 2 * y;
        const int bottom = std::min(top + 1, from.height - 1);
        for (int x = 0; x < half.size.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, from.width - 1);
            std::uint8_t* mean = &half.bytes[(static_cast<std::size_t>(y) * half.size.width + x) * 4];
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int column, int row) {
                    return image.bytes[(static_cast<std::size_t>(row) * from.width + column) * 4 + channel];
                };
                // Adding 2 before dividing rounds to the nearest: a sum of 3 gives 1, not 0, and
                // the largest sum, 1020, still gives 255.
                const int sum = at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom);
                mean[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::optional<Image> readPng(const std::filesystem::path& path) {
    PngReader reader(path);
    const auto size = reader.readHeader();
    return size ? reader.readPixels(*size) : std::nullopt;
}

std::optional<PixelSize> readPngSize(const std::filesystem::path& path) {
    return PngReader(path).readHeader();
}

std::optional<std::vector<std::byte>> encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.size.width);
    png.height = static_cast<png_uint_32>(image.size.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the buffer; the write replaces it with the length really used, to which
    // the file is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<std::byte> file(length);
    if (png_image_write_to_memory(&png, file.data(), &length, 0, image.bytes.data(), 0, nullptr) == 0) {
        logWarning("cannot encode a PNG: %s", png.message);
        return std::nullopt;
    }
    file.resize(length);
    return file;
}

}  // namespace engine
