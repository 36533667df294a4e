/*
 * Runs the same checks on two fill sprites that differ in class, category, picture size and place.
 * Each test puts a picture into a fresh sprite with show(), fills from a point given in the
 * coordinates the sprite is placed in, and compares the drawn result with an expected image, pixel
 * for pixel. The fixture's constructor starts the empty scene and sets the category first, so both
 * are in place before a sprite is made.
 */
#include <Globals.h>
#include <gtest/gtest.h>
#include <painting/CCSpriteFloodFill.h>

#include "painting/Pictures.h"
#include "support/Allocations.h"

namespace vantoria::testing {
namespace {

/// How one of the two canvases makes and places its line art.
struct Twin {
    const char* name;
    Ref<CCSpriteFloodFill> (*make)();
    int category;
    PixelSize size;
    Vec2 centre;
};

template <typename Kind>
Ref<CCSpriteFloodFill> make() {
    return std::make_shared<Kind>();
}

class FillSprite : public ::testing::TestWithParam<Twin> {
protected:
    FillSprite() {
        rig.startEmpty();
        globals.WhichPictureSelected = twin.category;
    }

    void show(Image picture) {
        sprite = twin.make();
        sprite->spriteWithImage(std::move(picture));
        sprite->setPosition(twin.centre);
    }

    const Twin twin = GetParam();
    Rig rig;
    // Declared after the rig, so that it is released first, while the rig still stands.
    Ref<CCSpriteFloodFill> sprite;
};

INSTANTIATE_TEST_SUITE_P(
    , FillSprite,
    ::testing::Values(Twin{"Picture", make<CCSpriteFloodFill>, 2, {460, 460}, {547, 379}},
                      Twin{"OwnPage", make<CCSpriteFloodFill1>, 1, {666, 509}, {537, 379}}),
    [](const auto& each) { return each.param.name; });

TEST_P(FillSprite, APointFillsThePixelUnderIt) {
    // No two neighbours are alike, so each pixel is a region of its own.
    Image board = flatImage(twin.size, kPaper);
    const auto [width, height] = twin.size;
    for (int y = 0; y < height; ++y) {
        // Row 0 turns grey at x = 0, 2, 4 and row 1 at x = 1, 3, 5, so a fill that strays by one
        // pixel shows at once.
        for (int x = y % 2; x < width; x += 2) board.set(x, y, {200, 200, 200, 255});
    }

    struct Case {
        const char* where;
        Vec2 fromLowerLeft;
        std::optional<std::pair<int, int>> pixel{};
    };
    const auto [right, top] = twin.size.inUnits();
    // Rows count down from the top while y counts up: y = top - 30.75 lies in row 30. The left
    // edge belongs to the picture and the right one does not, but top and bottom both do, so y = 0
    // counts as the last row and not as one past it.
    const std::vector<Case> cases{
        {"inside", {100.75, top - 30.75}, {{100, 30}}},
        {"on the left edge", {0, top - 5.5}, {{0, 5}}},
        {"on the top edge", {7.5, top}, {{7, 0}}},
        {"on the bottom edge", {7.5, 0}, {{7, height - 1}}},
        {"in the last pixel", {right - 0.25, 0.25}, {{width - 1, height - 1}}},
        {"on the right edge", {right, 50}},
        {"to the left", {-0.5, 50}},
        {"below", {50, -0.5}},
        {"above", {50, top + 0.5}},
    };
    for (const Case& each : cases) {
        show(board);
        sprite->fillFromPoint(twin.centre - twin.size.inUnits() * 0.5 + each.fromLowerLeft, kRed);
        Image expected = board;
        if (each.pixel) expected.set(each.pixel->first, each.pixel->second, kRed);
        EXPECT_EQ(drawn(*sprite), expected) << each.where;
    }
}

// Black bounds a fill, and each round starts from the paint of the one before. Had kInk been
// painted as asked, the next fill would find black under its point and change nothing. One channel
// of 16 is enough to be kept, while 15 in all three gives kDarkest.
TEST_P(FillSprite, NearBlackIsPaintedJustLightEnoughToBeFilledAgain) {
    constexpr Color4B kDarkest{20, 15, 15, 255};
    const std::vector<std::pair<Color4B, Color4B>> askedAndPainted{
        {kInk, kDarkest},
        {{16, 0, 0, 255}, {16, 0, 0, 255}},
        {{0, 16, 0, 255}, {0, 16, 0, 255}},
        {{0, 0, 16, 255}, {0, 0, 16, 255}},
        {{15, 15, 15, 255}, kDarkest},
        {kPaper, kPaper},
    };
    show(flatImage(twin.size, kRed));
    for (const auto& [asked, painted] : askedAndPainted) {
        sprite->fillFromPoint(twin.centre, asked);
        EXPECT_EQ(drawn(*sprite), flatImage(twin.size, painted));
    }
}

TEST_P(FillSprite, AFillAllocatesNothing) {
    for (const Image& picture : {flatImage(twin.size, kPaper), comb(twin.size)}) {
        const std::size_t atFirst = allocationsSoFar();
        show(picture);
        const std::size_t whenShown = allocationsSoFar();
        ASSERT_GT(whenShown, atFirst) << "the counter does not count";

        const Vec2 topLeft = twin.centre + Vec2{0.5 - twin.size.width / 2.0, twin.size.height / 2.0};
        // Half a unit in from the left on the top edge is pixel (0, 0). The first fill paints
        // paper on paper; the second has to reach the foot of the comb's last tooth, x = 458 of
        // 460.
        sprite->fillFromPoint(topLeft, kPaper);
        sprite->fillFromPoint(topLeft, kRed);
        EXPECT_EQ(allocationsSoFar(), whenShown);
        EXPECT_EQ(drawn(*sprite).at(twin.size.width - 2, twin.size.height - 1), kRed);
    }
}

TEST_P(FillSprite, APictureLargerThanTheTwinTakesIsShownButNotFilled) {
    const auto [width, height] = twin.size;
    // One pixel too many in either direction is enough, and the cleared log shows that each
    // picture is warned about once.
    for (const PixelSize size : {PixelSize{width + 1, height}, PixelSize{width, height + 1}}) {
        rig.warnings.clear();
        show(flatImage(size, kPaper));
        sprite->fillFromPoint(twin.centre, kRed);
        EXPECT_EQ(drawn(*sprite), flatImage(size, kPaper));
        EXPECT_EQ(rig.warnings.size(), 1U);
    }
}

TEST_P(FillSprite, APictureThatDidNotDecodeIsLoggedAndHarmless) {
    show({});
    director().runningScene()->addChild(sprite);
    sprite->fillFromPoint(twin.centre, kRed);
    EXPECT_EQ(rig.colourAt(twin.centre), kBlack);
    EXPECT_EQ(rig.warnings.size(), 1U);
}

}  // namespace
}  // namespace vantoria::testing
