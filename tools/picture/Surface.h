// A clear sheet to draw on with cairo, and the way between its premultiplied pixels and a Bitmap.
#pragma once

#include "Handle.h"
#include "picture/Bitmap.h"
#include "picture/SizeTable.h"

#include <cairo.h>

namespace art {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    Box moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box centred(double w, double h) const { return {x + (width - w) / 2, y + (height - h) / 2, w, h}; }
};

class Surface {
public:
    // A squeezed asset is drawn on in its true proportions and comes out widened.
    explicit Surface(AssetSize size);

    cairo_t* pen() const { return context.get(); }
    Box bounds() const { return area; }

    void setColour(Pixel colour);
    void draw(const Bitmap& bitmap, Box box);
    Bitmap toBitmap() const;

private:
    Handle<cairo_surface_t, cairo_surface_destroy> image;
    Handle<cairo_t, cairo_destroy> context;
    Box area;
};

// Puts the pen's transform, clip and colour back at the end of the scope.
class SavedPen {
public:
    explicit SavedPen(const Surface& surface) : pen(surface.pen()) { cairo_save(surface.pen()); }

private:
    Handle<cairo_t, cairo_restore> pen;
};

}  // namespace art
