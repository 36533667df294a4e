/*
 * Finds the patches of white in a picture by flood fill, and paints a patch in one colour. A scan,
 * row by row, meets each patch at its topmost pixel; blackening happens in a copy of the picture,
 * so the caller's own stays as it was.
 */
#include "picture/Regions.h"

namespace art {
namespace {

// Blackens the region as it goes, so that no pixel is taken twice.
Region takeRegion(Bitmap& picture, Point seed) {
    Region region{seed};
    picture[seed] = kBlack;
    // The region is its own queue: its size is read afresh each round, since the loop appends what
    // it finds.
    for (std::size_t next = 0; next < region.size(); ++next) {
        for (const Point neighbour : neighboursOf(region[next])) {
            if (!picture.contains(neighbour) || picture[neighbour] != kWhite) continue;
            picture[neighbour] = kBlack;
            region.push_back(neighbour);
        }
    }
    return region;
}

}  // namespace

std::vector<Region> findRegions(Bitmap picture) {
    std::vector<Region> regions;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture[{x, y}] == kWhite) regions.push_back(takeRegion(picture, {x, y}));
        }
    }
    return regions;
}

void paint(Bitmap& picture, const Region& region, Pixel colour) {
    for (const Point point : region) picture[point] = colour;
}

}  // namespace art
