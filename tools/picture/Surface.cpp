/*
 * Gives cairo a sheet in memory to draw on, and converts between the straight alpha of a Bitmap
 * and the premultiplied words that cairo keeps. A bitmap goes in by way of a temporary surface
 * that the pen paints, scaled to its box; the finished sheet comes out through a check of the
 * pen's status.
 */
#include "picture/Surface.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace art {
namespace {

// Rows of four-byte pixels need no padding, so the image is one run of 0xAARRGGBB words.
std::span<std::uint32_t> wordsOf(cairo_surface_t* image) {
    // Cairo may still hold back drawing; the flush completes it before the memory is touched
    // directly.
    cairo_surface_flush(image);
    const int count = cairo_image_surface_get_width(image) * cairo_image_surface_get_height(image);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image)),
            static_cast<std::size_t>(count)};
}

std::uint32_t premultiplied(Pixel pixel) {
    const std::uint32_t alpha = pixel.a;
    // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where cutting off
    // would give 50.
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

Pixel straight(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    // A clear pixel has no colour to recover, and its alpha cannot be divided by.
    if (alpha == 0) return {};
    const auto channel = [=](int shift) {
        return static_cast<std::uint8_t>(std::min(((word >> shift & 255) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Surface::Surface(AssetSize size)
    : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)),
      context(cairo_create(image.get())),
      area{.width = size.shownWidth(), .height = static_cast<double>(size.height)} {
    // A squeezed asset 100 wide has bounds 80 wide, so the pen stretches x by 1.25.
    cairo_scale(pen(), size.width / area.width, 1);
}

void Surface::setColour(Pixel colour) {
    cairo_set_source_rgba(pen(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
}

void Surface::draw(const Bitmap& bitmap, Box box) {
    const Surface source({bitmap.width, bitmap.height});
    std::ranges::transform(bitmap.pixels, wordsOf(source.image.get()).begin(), premultiplied);
    // Cairo has to be told that its memory was written behind its back.
    cairo_surface_mark_dirty(source.image.get());

    const SavedPen saved(*this);
    cairo_translate(pen(), box.x, box.y);
    cairo_scale(pen(), box.width / bitmap.width, box.height / bitmap.height);
    cairo_set_source_surface(pen(), source.image.get(), 0, 0);
    cairo_paint(pen());
}

Bitmap Surface::toBitmap() const {
    // An error stays in a cairo context once it occurs, so one check here covers all the drawing
    // before it.
    if (const cairo_status_t status = cairo_status(pen()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    Bitmap bitmap(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
    std::ranges::transform(wordsOf(image.get()), bitmap.pixels.begin(), straight);
    return bitmap;
}

}  // namespace art
