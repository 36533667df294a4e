// Paints the four-connected region of one exact colour in an RGBA8888 buffer, a run of pixels at a time.
#pragma once

#include <span>
#include <vector>

#include "Prelude.h"
#include "painting/RangeStack.h"

namespace vantoria {

class ScanlineFill {
public:
    /// Takes all the memory that any fill of this picture needs. The pixels stay the caller's.
    ScanlineFill(std::span<std::uint8_t> picture, PixelSize pictureSize);

    /// Rows count from the top. A seed that is black, of any alpha, or outside the picture paints nothing.
    void floodFillTexture(int column, int row, Color4B colour);

private:
    void prepareFill();

    /// Paints, marks and pushes the whole run through a matching pixel; returns its last column.
    int linearFillFromX(int x, int y);

    /// Starts a run at every matching stretch of row `y` that touches `range` and is not yet painted.
    void examine(const ccRange& range, int y);

    std::uint8_t* pixelRow(int y) const { return pixels + std::ptrdiff_t{y} * size.width * 4; }
    std::uint8_t* markRow(int y) { return visited.data() + std::ptrdiff_t{y} * size.width; }

    std::uint8_t* pixels;
    PixelSize size;
    std::uint32_t fillColor = 0;
    std::uint32_t targetColor = 0;
    ccRangeStack rangeStack;

    /// One mark a pixel, row by row. They let a fill with the region's own colour come to an end.
    std::vector<std::uint8_t> visited;
    int firstMarkedRow = 0;
    int lastMarkedRow = -1;
};

}  // namespace vantoria
