#include <gtest/gtest.h>
#include <painting/ScanlineFill.h>

#include <algorithm>
#include <queue>

#include "painting/Pictures.h"

namespace vantoria::testing {
namespace {

/// The yardstick: a pixel at a time, with nothing clever about it.
Image filledBreadthFirst(const Image& before, int seedX, int seedY, Color4B colour) {
    Image after = before;
    const Color3B target = before.at(seedX, seedY).rgb();
    if (target == kBlack) return after;

    const auto [width, height] = before.size;
    std::vector<bool> seen(before.size.area());
    std::queue<std::pair<int, int>> waiting;
    for (waiting.emplace(seedX, seedY); !waiting.empty(); waiting.pop()) {
        const auto [x, y] = waiting.front();
        if (x < 0 || y < 0 || x >= width || y >= height || before.at(x, y).rgb() != target) continue;
        const int index = y * width + x;
        if (seen[static_cast<std::size_t>(index)]) continue;
        seen[static_cast<std::size_t>(index)] = true;
        after.set(x, y, colour);
        for (const auto& next : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) waiting.push(next);
    }
    return after;
}

/// A picture that is filled again and again by the same filler, as on a canvas.
struct Page {
    explicit Page(Image start) : picture(std::move(start)) {}

    ::testing::AssertionResult fillsLikeTheYardstick(int x, int y, Color4B colour) {
        const Image expected = filledBreadthFirst(picture, x, y, colour);
        filler.floodFillTexture(x, y, colour);
        if (picture == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << format("the fill from (%d, %d) of %d x %d pixels differs", x,
                                                       y, picture.size.width, picture.size.height);
    }

    Image picture;
    ScanlineFill filler{picture.bytes, picture.size};
};

/// One corridor, a pixel wide, that winds from the top left corner to the centre.
Image spiral(int side) {
    return lineArt({side, side}, [side](int x, int y) {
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
    const auto below = [&](int limit) { return static_cast<int>(chance() % static_cast<unsigned>(limit)); };
    const auto anyColour = [&] { return colours[chance() % colours.size()]; };

    for (int round = 0; round < 600; ++round) {
        const PixelSize size{1 + below(70), 1 + below(30)};
        Page page(flatImage(size, kPaper));
        for (int dots = size.width * size.height * below(100) / 100; dots > 0; --dots) {
            const int x = below(size.width);
            const int y = below(size.height);
            page.picture.set(x, y, anyColour());
        }
        for (int fill = 0; fill < 8; ++fill) {
            const int x = below(size.width);
            const int y = below(size.height);
            ASSERT_TRUE(page.fillsLikeTheYardstick(x, y, anyColour())) << "in round " << round;
        }
    }
}

TEST(ScanlineFill, FollowsASpiralToItsEnd) {
    Page page(spiral(459));
    EXPECT_TRUE(page.fillsLikeTheYardstick(0, 0, kRed));
    EXPECT_EQ(page.picture.at(228, 228), kRed);
    EXPECT_TRUE(page.fillsLikeTheYardstick(228, 228, kPaper));
}

TEST(ScanlineFill, ReachesEveryToothOfACombFromTheTipOfOne) {
    Page page(comb({666, 509}));
    EXPECT_TRUE(page.fillsLikeTheYardstick(332, 508, kRed));
    EXPECT_EQ(page.picture.at(664, 508), kRed);
}

TEST(ScanlineFill, ComesToAnEndWithTheRegionsOwnColour) {
    Page page(lineArt({40, 40}, [](int x, int y) { return x % 2 == 1 && y % 2 == 1; }));
    page.picture.set(38, 38, withAlpha(kWhite, 9));
    EXPECT_TRUE(page.fillsLikeTheYardstick(0, 0, kPaper));
    EXPECT_EQ(page.picture.at(38, 38), kPaper);
}

TEST(ScanlineFill, ASeedOutsideThePicturePaintsNothing) {
    const Image blank = flatImage({5, 3}, kPaper);
    Page page(blank);
    for (const auto& [x, y] : {std::pair{-1, 1}, {5, 1}, {2, -1}, {2, 3}})
        page.filler.floodFillTexture(x, y, kRed);
    EXPECT_EQ(page.picture, blank);
}

}  // namespace
}  // namespace vantoria::testing
