// Every picture fits its place, and every colouring picture is a pleasure to fill.

#include "Folders.h"
#include "picture/Regions.h"
#include "picture/SizeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

TEST(Pictures, AllThatAreListedExistAtTheirSizeAndShowSomething) {
    const SizeTable sizes(kArt / "sizes.tsv");
    // Without this, a table that was read as empty would pass, since the loop would have nothing
    // to check.
    ASSERT_TRUE(sizes.all().contains("InnerItemSelect_8_10.png"));
    for (const auto& [name, size] : sizes.all()) {
        if (!exists(kAssets / name)) {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        const Bitmap picture = readPng(kAssets / name);
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(size.width, size.height)) << name;
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, &Pixel::a)) << name << " is empty";
    }
}

// A fill picture, and how the canvas lays its outline over it.
struct Layers {
    // Without ".png", because this name also becomes the name of the test, where a dot is not
    // allowed.
    std::string fill;
    std::string outline;
    // How many fill pixels one outline pixel spans. At 0.7, an outline 100 pixels wide covers 70
    // pixels of the fill.
    double outlineScale = 1;
    // How far the outline is moved up over the fill, in fill pixels.
    double outlineLift = 0;
};

// Gives 80 pairs: for each of ten numbers, one own page and one picture from each of the
// categories 2 to 8. Number 3 in category 2 is "InnerItemSelect_2_3".
std::vector<Layers> allLayers() {
    std::vector<Layers> all;
    for (int number = 1; number <= 10; ++number) {
        const std::string n = '_' + std::to_string(number);
        all.push_back({"PA_lineusepattern" + n, "PA_lineusepatterndummy" + n});
        for (int category = 2; category <= 8; ++category) {
            const std::string cn = '_' + std::to_string(category) + n;
            all.push_back({"InnerItemSelect" + cn, "InnerItemSelectdummy" + cn, 0.7, 1});
        }
    }
    return all;
}

// Looks at the colour only, so the half-transparent edge of a black line is ink as well.
bool isInk(Pixel pixel) {
    return pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
}

class Colouring : public testing::TestWithParam<Layers> {
protected:
    // True for a pixel that is not paintable itself but touches one that is. Neighbours beyond the
    // edge of the picture are skipped before they are read.
    bool bordersARegion(Point p) const {
        return fill[p] != kWhite && std::ranges::any_of(neighboursOf(p), [&](Point neighbour) {
                   return fill.contains(neighbour) && fill[neighbour] == kWhite;
               });
    }

    // Sampled as a texture is: centre on centre, bilinear, clamped at the edges.
    double outlineAlphaOver(Point p) const {
        const Layers& layers = GetParam();
        // Measures from the middle of the fill, undoes the scale and measures again from the
        // middle of the outline; the halves turn pixel numbers into centres and back. With both
        // 100 wide and a scale of 0.7, column 50 gives 0.5 / 0.7 + 49.5 = 50.21, a blend of 79% of
        // column 50 and 21% of column 51.
        const double x = (p.x + 0.5 - fill.width / 2.0) / layers.outlineScale + outline.width / 2.0 - 0.5;
        const double y = (p.y + 0.5 - fill.height / 2.0 + layers.outlineLift) / layers.outlineScale +
                         outline.height / 2.0 - 0.5;
        const auto alpha = [&](int right, int down) {
            // Rounds down before the cast, which alone would round negative positions towards zero
            // and pick the wrong neighbour.
            const int column = std::clamp(static_cast<int>(std::floor(x)) + right, 0, outline.width - 1);
            const int row = std::clamp(static_cast<int>(std::floor(y)) + down, 0, outline.height - 1);
            return outline[{column, row}].a / 255.0;
        };
        const double across = x - std::floor(x);
        return std::lerp(std::lerp(alpha(0, 0), alpha(1, 0), across),
                         std::lerp(alpha(0, 1), alpha(1, 1), across), y - std::floor(y));
    }

    const Bitmap fill = readPng(kAssets / (GetParam().fill + ".png"));
    const Bitmap outline = readPng(kAssets / (GetParam().outline + ".png"));
};

TEST_P(Colouring, HoldsOnlyPaintableWhiteAndInk) {
    EXPECT_TRUE(
        std::ranges::all_of(fill.pixels, [](Pixel pixel) { return pixel == kWhite || isInk(pixel); }));
    EXPECT_TRUE(std::ranges::all_of(outline.pixels, isInk));
}

TEST_P(Colouring, HasPlentyToFillAndFewSlivers) {
    const std::vector<Region> regions = findRegions(fill);
    // Of 20 regions with 5 slivers, 15 count as worth filling, and the picture passes both limits.
    const auto slivers = std::ranges::count_if(regions, [](const Region& r) { return r.size() < 200; });
    EXPECT_GE(std::ssize(regions) - slivers, 12);
    EXPECT_LE(slivers, 12);
    EXPECT_GE(std::ranges::count(fill.pixels, kWhite), std::ssize(fill.pixels) / 4);
}

TEST_P(Colouring, ShowsNoPaleRimAroundDarkPaint) {
    int border = 0;
    int pale = 0;
    for (int y = 0; y < fill.height; ++y) {
        for (int x = 0; x < fill.width; ++x) {
            if (!bordersARegion({x, y})) continue;
            // Paper shows only where both layers let it through. Two alphas of 0.5 leave 0.25,
            // which is pale, while 0.6 and 0.7 leave 0.12, which is not.
            const double paperShowing = (1 - fill[{x, y}].a / 255.0) * (1 - outlineAlphaOver({x, y}));
            ++border;
            if (paperShowing > 0.15) ++pale;
        }
    }
    // Fewer than one in a hundred may be pale: of 5,000 border pixels, 49 pass and 50 do not. A
    // picture without any border fails too, as 0 is not less than 0.
    EXPECT_LT(pale, border / 100.0);
}

// What borders the clear surround of a line sticker is ink, which darkens whatever colour it lies on.
TEST(LineStickers, ShowNoPaleRimAroundTheirOutline) {
    for (int number = 1; number <= 20; ++number) {
        const std::string name = "PA_linesticker_" + std::to_string(number) + ".png";
        const Bitmap sticker = readPng(kAssets / name);
        const auto bordersTheSurround = [&](Point p) {
            return sticker[p].a > 0 && std::ranges::any_of(neighboursOf(p), [&](Point neighbour) {
                       return sticker.contains(neighbour) && sticker[neighbour].a == 0;
                   });
        };
        int border = 0;
        int pale = 0;
        for (int y = 0; y < sticker.height; ++y) {
            for (int x = 0; x < sticker.width; ++x) {
                if (!bordersTheSurround({x, y})) continue;
                ++border;
                if (!isInk(sticker[{x, y}])) ++pale;
            }
        }
        // Guards the next check, which a sticker without a clear surround would pass with nothing
        // examined.
        EXPECT_GT(border, 0) << name;
        EXPECT_EQ(pale, 0) << name << ", of " << border << " pixels around the outline";
    }
}

// GoogleTest finds this by its name and the type of its argument, and PrintToStringParamName
// builds the test names from it. They must be unique and hold only letters, digits and
// underscores.
void PrintTo(const Layers& layers, std::ostream* out) {
    *out << layers.fill;
}

INSTANTIATE_TEST_SUITE_P(Art, Colouring, testing::ValuesIn(allLayers()), testing::PrintToStringParamName());

}  // namespace
}  // namespace art
