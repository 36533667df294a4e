// An SVG drawing, parsed and ready to be drawn at any size.
#pragma once

#include "picture/Surface.h"

#include <librsvg/rsvg.h>

#include <string_view>

namespace art {

class Svg {
public:
    explicit Svg(std::string_view text);

    double aspect() const { return viewBox.width / viewBox.height; }

    // Stretches the view box over `box`.
    void draw(Surface& surface, Box box) const;

    // Throws unless the drawing has the proportions in which the game shows the asset.
    Bitmap render(AssetSize size, double pixelsLower = 0) const;

private:
    Handle<RsvgHandle, g_object_unref> handle;
    RsvgRectangle viewBox{};
};

Bitmap plainPicture(const std::filesystem::path& source, AssetSize size);

}  // namespace art
