/*
 * Checks where the tiles of the two scrolling lists stand, and which touches scroll them or choose
 * from them. Positions are in scene units with y upwards, so later rows have smaller and soon
 * negative y, and the choose helpers scroll a tile into reach before tapping it.
 */
#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

using Lists = Screens;

TEST_F(Lists, CategoriesStandTwoToARowWithTheOwnPageLast) {
    int place = 0;
    for (const int category : {2, 3, 4, 5, 6, 7, 8, 1}) {
        // Category 0 is no tile's, so the check below can only pass if the tap set it.
        jumpTo(kCategories, 0);
        const int row = place / 2;
        // Category 4 has place 2, so it stands in row 1 on the left, at y = 374 - 434 = -60.
        const Vec2 expected{place++ % 2 == 0 ? 326 : 699.4, 374.0 - 434 * row};
        EXPECT_TRUE(
            isNear(game.centreOf(*game.sprites(format("catagory_%d.png", category)).at(0)), expected));
        game.chooseCategory(category);
        EXPECT_EQ(globals.WhichPictureSelected, category);
    }
}

TEST_F(Lists, EachCardOfTheGridOpensItsPicture) {
    for (int picture = 1; picture <= 10; ++picture) {
        jumpTo(kGrid, 6);
        game.wait(1);
        const std::string asset = format("InnerItemSelect_6_%d.png", picture);
        const int row = (picture - 1) / 2;
        const Vec2 expected{picture % 2 == 1 ? 323.5 : 702.25, 420.0 - 360 * row};
        EXPECT_TRUE(isNear(game.centreOf(*game.sprites(asset).at(0)), expected));
        game.choosePicture(picture);
        EXPECT_TRUE(game.shows(format("InnerItemSelectdummy_6_%d.png", picture)));
    }
}

TEST_F(Lists, ADragScrollsFromBetweenTheTilesAndChoosesFromOnOne) {
    game.openCategories();
    game.press({512, 200});
    game.moveTo({512, 300});
    EXPECT_TRUE(isNear(game.where("catagory_2.png"), {326, 474}));
    game.release({512, 300});

    // Category 3 now lies here, raised by the same 100 as its neighbour; a drag that begins on a
    // tile still chooses it.
    game.drag({{700, 474}, {512, 200}});
    game.wait(0.6);
    EXPECT_TRUE(game.shows("InnerItemSelect_3_1.png"));
}

TEST_F(Lists, AChoiceAnswersOnlyInsideTheWindow) {
    // The window reaches from y = 109 to y = 599. Each choice is scrolled to lie across one of its edges.
    struct Row {
        SceneMaker screen;
        double notches;
        Vec2 outside;
        Vec2 inside;
    };
    // Two notches raise the first category row from 374 to 594, across the upper edge; one raises
    // the second from -60 to 50, across the lower.
    for (const Row& row :
         {Row{kCategories, 2, {326, 600}, {326, 598}}, Row{kCategories, 1, {326, 108}, {326, 110}},
          Row{kGrid, 2, {400, 600}, {400, 598}}, Row{kGrid, 0, {400, 108}, {400, 110}}}) {
        jumpTo(row.screen);
        game.wait(1);
        scrollDown(row.notches);
        game.audio.effects.clear();
        game.tap(row.outside);
        EXPECT_EQ(game.audio.effects.size(), 0U) << row.outside.y;
        game.tap(row.inside);
        EXPECT_EQ(game.audio.effects.size(), 1U) << row.inside.y;
    }
}

TEST_F(Lists, APictureScrolledUnderTheGalleryButtonDoesNotTakeItsTap) {
    game.openGrid(4);
    scrollDown(2);
    game.choose(kGalleryButton);
    EXPECT_TRUE(game.isOn<InnerCategory>());
    EXPECT_TRUE(game.shows(kCloseButton));
}

}  // namespace
}  // namespace vantoria::testing
