// The regions of a fill picture: the patches of pure white that one tap of the paint bucket fills.
#pragma once

#include "picture/Bitmap.h"

#include <array>
#include <vector>

namespace art {

using Region = std::vector<Point>;

// Paint spreads across the sides of a pixel, never across its corners.
constexpr std::array<Point, 4> neighboursOf(Point p) {
    return {{{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}}};
}

std::vector<Region> findRegions(Bitmap picture);

void paint(Bitmap& picture, const Region& region, Pixel colour);

}  // namespace art
