/*
 * Compares the scanline fill with a slow breadth-first fill that serves as the yardstick, on
 * random pictures, real ones and shapes chosen to be awkward. Both treat pixels as alike by red,
 * green and blue alone, and both leave the picture as it is when the seed is black. A page is
 * painted in place, so each fill works on what the fills before it left behind. The first mismatch
 * in the random and region sweeps ends the test, as later fills would start from a wrong picture.
 */
#include <gtest/gtest.h>
#include <painting/ScanlineFill.h>

#include <algorithm>
#include <functional>
#include <queue>

#include "painting/Pictures.h"

namespace vantoria::testing {
namespace {

/// The pixels of the four-connected region of the seed's red, green and blue, found a pixel at a time.
std::vector<bool> regionOf(const Image& picture, int seedX, int seedY) {
    const auto [width, height] = picture.size;
    const Color3B target = picture.at(seedX, seedY).rgb();
    std::vector<bool> inside(picture.size.area());
    std::queue<std::pair<int, int>> waiting;
    // The pop stands in the loop header so that the two continues below also take their entry off
    // the queue; without it they would loop forever.
    for (waiting.emplace(seedX, seedY); !waiting.empty(); waiting.pop()) {
        const auto [x, y] = waiting.front();
        // Neighbours are queued unchecked, so the bounds have to be tested before at() looks at
        // the pixel. A pixel can be queued by several neighbours, and the mark below lets only the
        // first of these entries spread.
        if (x < 0 || y < 0 || x >= width || y >= height || picture.at(x, y).rgb() != target) continue;
        const auto index = static_cast<std::size_t>(y * width + x);
        if (inside[index]) continue;
        inside[index] = true;
        for (const auto& next : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) waiting.push(next);
    }
    return inside;
}

/// The yardstick, with nothing clever about it.
Image filledBreadthFirst(const Image& before, int seedX, int seedY, Color4B colour) {
    Image after = before;
    if (before.at(seedX, seedY).rgb() == kBlack) return after;
    // The region is found in the untouched picture before anything is painted, so the paint cannot
    // be taken for pixels still to be filled, even when it has the region's colour.
    const std::vector<bool> inside = regionOf(before, seedX, seedY);
    for (int y = 0; y < before.size.height; ++y) {
        for (int x = 0; x < before.size.width; ++x) {
            if (inside[static_cast<std::size_t>(y * before.size.width + x)]) after.set(x, y, colour);
        }
    }
    return after;
}

/// A picture that is filled again and again by the same filler, as on a canvas.
struct Page {
    explicit Page(Image start) : picture(std::move(start)) {}

    ::testing::AssertionResult fillsLikeTheYardstick(int x, int y, Color4B colour) {
        // Worked out first, because the filler changes the picture in place.
        const Image expected = filledBreadthFirst(picture, x, y, colour);
        filler.floodFillTexture(x, y, colour);
        if (picture == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << format("the fill from (%d, %d) of %d x %d pixels differs", x,
                                                       y, picture.size.width, picture.size.height);
    }

    // The filler is built on these bytes and paints into them, so the picture has to be declared
    // first and must keep its buffer for as long as the page is used.
    Image picture;
    ScanlineFill filler{picture.bytes, picture.size};
};

/// One corridor, a pixel wide, that winds from the top left corner to the centre.
Image spiral(int side) {
    return lineArt({side, side}, [side](int x, int y) {
        // The ring is the distance to the nearest edge: even rings are corridor and odd ones wall.
        // The joint swaps the two at one pixel of each ring. In ring 0, (0, 1) becomes ink and
        // stops the corridor after its round; in ring 1, (1, 2) becomes paper and lets it through
        // to (2, 2).
        const int ring = std::min({x, y, side - 1 - x, side - 1 - y});
        const bool onTheJoint = x == ring && y == ring + 1;
        return (ring % 2 == 1) != onTheJoint;
    });
}

TEST(ScanlineFill, PaintsWhatABreadthFirstFillPaintsOnRandomPictures) {
    // Paper, paper of another alpha, three colours that miss it by one, and black with and without alpha.
    const std::vector<Color4B> colours{
        kPaper, {255, 255, 255, 7}, {254, 255, 255, 255}, {255, 254, 255, 255}, {255, 255, 254, 255}, kInk,
        {}};
    std::mt19937 chance{7};  // NOLINT(cert-msc*): the same every run
    // A plain remainder gives the same numbers with every standard library, which
    // uniform_int_distribution does not promise.
    const auto below = [&](int limit) { return static_cast<int>(chance() % static_cast<unsigned>(limit)); };
    const auto anyColour = [&] { return colours[chance() % colours.size()]; };

    for (int round = 0; round < 600; ++round) {
        const PixelSize size{1 + below(70), 1 + below(30)};
        Page page(flatImage(size, kPaper));
        // Up to 99 percent of the pixel count, though dots may fall on the same pixel. A 40 x 20
        // picture with a draw of 25 gets 800 * 25 / 100 = 200 dots.
        for (int dots = size.width * size.height * below(100) / 100; dots > 0; --dots) {
            // Drawn in statements of their own, because the order in which a call's arguments are
            // evaluated is left to the compiler.
            const int x = below(size.width);
            const int y = below(size.height);
            page.picture.set(x, y, anyColour());
        }
        for (int fill = 0; fill < 8; ++fill) {
            const int x = below(size.width);
            const int y = below(size.height);
            // The colour may be black, which the filler has to paint as asked. That region is then
            // closed to later fills.
            ASSERT_TRUE(page.fillsLikeTheYardstick(x, y, anyColour())) << "in round " << round;
        }
    }
}

TEST(ScanlineFill, PaintsWhatABreadthFirstFillPaintsInEveryRegionOfRealPicturesAndOddShapes) {
    const auto [width, height] = PixelSize{41, 23};
    const std::vector<std::pair<const char*, Image>> pictures{
        {"a picture", readPng(VANTORIA_ASSETS_DIR "/InnerItemSelect_2_1.png").value()},
        {"an own page", readPng(VANTORIA_ASSETS_DIR "/PA_lineusepattern_1.png").value()},
        {"a blank page", flatImage({width, height}, kPaper)},
        {"a comb", comb({width, height})},
        {"a meander", meander({width, height})},
        {"stripes", stripes({width, height})},
        {"a spiral", spiral(37)},
        {"pixels that touch at corners only",
         lineArt({width, height}, [](int x, int y) { return (x + y) % 3 != 0; })},
        {"staircases", lineArt({width, height}, [](int x, int y) { return (x + y) % 4 > 1; })},
        {"a frame that touches every edge",
         lineArt({width, height},
                 [&](int x, int y) {
                     // The frame lies two pixels in, which leaves one region around it along all
                     // four edges and another one inside.
                     const bool within = x >= 2 && y >= 2 && x <= width - 3 && y <= height - 3;
                     return within && (x == 2 || y == 2 || x == width - 3 || y == height - 3);
                 })},
        {"a cross",
         lineArt({width, height}, [&](int x, int y) { return x == width / 2 || y == height / 2; })},
        {"one column", flatImage({1, height}, kPaper)},
        {"one row", flatImage({width, 1}, kPaper)},
    };
    // Another colour, its own colour of another alpha, and back to paper.
    const std::vector<Color4B> sweeps{kRed, withAlpha(kRed.rgb(), 9), kPaper};

    for (const auto& [what, picture] : pictures) {
        std::vector<std::pair<int, int>> seeds;
        std::vector<bool> found(picture.size.area());
        for (int y = 0; y < picture.size.height; ++y) {
            for (int x = 0; x < picture.size.width; ++x) {
                const auto index = static_cast<std::size_t>(y * picture.size.width + x);
                // Takes the first pixel of each region as its seed and skips the rest of that
                // region. Black is left out, since a fill that starts there does nothing.
                if (found[index] || picture.at(x, y).rgb() == kBlack) continue;
                seeds.emplace_back(x, y);
                const std::vector<bool> region = regionOf(picture, x, y);
                std::transform(found.begin(), found.end(), region.begin(), found.begin(), std::logical_or{});
            }
        }
        Page page(picture);
        for (const Color4B colour : sweeps) {
            // The seeds are those of the original picture. Regions that touch merge once they are
            // painted alike, so a later seed may fill a region that already has the colour, which
            // has to work too.
            for (const auto& [x, y] : seeds) ASSERT_TRUE(page.fillsLikeTheYardstick(x, y, colour)) << what;
        }
    }
}

TEST(ScanlineFill, FollowsASpiralToItsEnd) {
    Page page(spiral(459));
    EXPECT_TRUE(page.fillsLikeTheYardstick(0, 0, kRed));
    // 458 - 228 = 230, so this is the top left corner of the innermost corridor ring, three pixels
    // across. It shows that the yardstick and the filler did not both stop early.
    EXPECT_EQ(page.picture.at(228, 228), kRed);
    EXPECT_TRUE(page.fillsLikeTheYardstick(228, 228, kPaper));
}

TEST(ScanlineFill, ReachesEveryToothOfACombFromTheTipOfOne) {
    Page page(comb({666, 509}));
    // From the tip the fill has to climb to row 0, the only row that joins the teeth, and from
    // there go down the 332 others.
    EXPECT_TRUE(page.fillsLikeTheYardstick(332, 508, kRed));
    EXPECT_EQ(page.picture.at(664, 508), kRed);
}

TEST(ScanlineFill, ComesToAnEndWithTheRegionsOwnColour) {
    Page page(lineArt({40, 40}, [](int x, int y) { return x % 2 == 1 && y % 2 == 1; }));
    // The paint has the region's red, green and blue, so painted pixels still look unfilled, and a
    // fill that went by colour alone could circle the ink dots forever. Returning at once would be
    // wrong as well, as this alpha of 9 has to become 255.
    page.picture.set(38, 38, withAlpha(kWhite, 9));
    EXPECT_TRUE(page.fillsLikeTheYardstick(0, 0, kPaper));
    EXPECT_EQ(page.picture.at(38, 38), kPaper);
}

TEST(ScanlineFill, ASeedOutsideThePicturePaintsNothing) {
    const Image blank = flatImage({5, 3}, kPaper);
    Page page(blank);
    // Two of these would land inside the buffer if only the index were checked: (-1, 1) gives 1 *
    // 5 - 1 = 4, which is pixel (4, 0), and (5, 1) gives 10, which is (0, 2). The filler is called
    // directly because the yardstick reads the pixel at its seed.
    for (const auto& [x, y] : {std::pair{-1, 1}, {5, 1}, {2, -1}, {2, 3}})
        page.filler.floodFillTexture(x, y, kRed);
    EXPECT_EQ(page.picture, blank);
}

}  // namespace
}  // namespace vantoria::testing
