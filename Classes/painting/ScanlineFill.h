// Paints the four-connected region of one exact colour in an RGBA8888 buffer, a run of pixels at a time.
#pragma once

#include <span>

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
    /// Paints the region through the seed with `colour`, which must not match `targetColor`: a painted
    /// pixel then matches no more, and that alone brings the fill to an end, with no marks to set or
    /// clear. Keeps the stretches it looked at when asked.
    void paintRegion(int column, int row, std::uint32_t colour, bool keepStretches);

    /// Paints every matching run that touches the stretch, and pushes the stretches next to them.
    void examine(const ccRange& range);

    /// The first column from `x` to `last` that matches, or `last` + 1 if none does.
    int firstMatch(const std::uint8_t* row, int x, int last) const;

    /// The first and the last column of the matching run that goes through column `x`.
    int runStart(const std::uint8_t* row, int x) const;
    int runEnd(const std::uint8_t* row, int x) const;

    std::uint8_t* pixelRow(int y) const { return pixels + std::ptrdiff_t{y} * size.width * 4; }

    std::uint8_t* pixels;
    PixelSize size;
    std::uint32_t fillColor = 0;
    std::uint32_t targetColor = 0;
    ccRangeStack rangeStack;
};

}  // namespace vantoria
