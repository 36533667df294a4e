/*
 * Reads and writes PNG files through libpng's simplified interface, and turns each failure into an
 * exception that names the file.
 */
#include "picture/Bitmap.h"

#include <png.h>

#include <stdexcept>

namespace art {
namespace {

// The destructor frees what libpng holds even when `check` throws halfway through.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void check(int succeeded, const std::filesystem::path& file) const {
        if (succeeded == 0) throw std::runtime_error(file.string() + ": " + message);
    }
};

}  // namespace

Bitmap readPng(const std::filesystem::path& file) {
    PngImage png;
    png.check(png_image_begin_read_from_file(&png, file.c_str()), file);
    // Set between the two steps of reading, so that libpng converts whatever the file holds to
    // four bytes a pixel. The stride of 0 below means rows without padding, as `Bitmap` stores
    // them.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    png.check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr), file);
    return bitmap;
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    PngImage png;
    png.width = static_cast<png_uint_32>(bitmap.width);
    png.height = static_cast<png_uint_32>(bitmap.height);
    png.format = PNG_FORMAT_RGBA;
    png.check(png_image_write_to_file(&png, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr), file);
}

}  // namespace art
