/*
 * Parses SVG text with librsvg and draws it through the pen of a Surface. The constructor insists
 * on a viewBox, because its width and height set the scale of all drawing; rendering checks the
 * proportions, draws on a new sheet and returns its pixels.
 */
#include "picture/Svg.h"

#include "TextFile.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

// Takes over the error and frees it as the exception leaves, once the message has been copied.
[[noreturn]] void fail(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    throw std::runtime_error(owned ? owned->message : "the drawing cannot be rendered");
}

}  // namespace

Svg::Svg(std::string_view text) {
    GError* error = nullptr;
    handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) fail(error);

    gboolean hasViewBox = FALSE;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) throw std::runtime_error("the drawing has no viewBox");
}

void Svg::draw(Surface& surface, Box box) const {
    const SavedPen saved(surface);
    cairo_translate(surface.pen(), box.x, box.y);
    cairo_scale(surface.pen(), box.width / viewBox.width, box.height / viewBox.height);
    // The pen is already scaled, so the viewport is given in the drawing's own units.
    const RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), surface.pen(), &viewport, &error)) fail(error);
}

// With a viewBox of 100 x 50 and a height of 300, the drawing wants a width of 600: 601 still
// passes, 602 throws.
Bitmap Svg::render(AssetSize size, double pixelsLower) const {
    // A squeezed width is seldom whole, so a view box may round it either way.
    if (std::abs(aspect() * size.height - size.shownWidth()) > 1) {
        std::ostringstream message;
        message << "the viewBox is " << viewBox.width << " x " << viewBox.height
                << " but must have the proportions " << size.shownWidth() << " x " << size.height;
        throw std::runtime_error(message.str());
    }
    Surface surface(size);
    // The sheet scales only x, so the shift down is in pixels even for a squeezed asset.
    draw(surface, surface.bounds().moved(0, pixelsLower));
    return surface.toBitmap();
}

Bitmap plainPicture(const std::filesystem::path& source, AssetSize size) {
    return Svg(readFile(source)).render(size);
}

}  // namespace art
