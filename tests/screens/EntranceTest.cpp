/*
 * Checks the timing of the screens' entrances: where things are as they slide in, when each button
 * starts to answer, what an early tap does, and when idle buttons spin. Each test is a table whose
 * rows jump afresh to a screen, let game time run to a moment worked out from the row, and compare
 * position, rotation or response there. Times count from the jump, so nothing may wait between the
 * jump and the first measurement except what the row accounts for.
 */
#include <ui/Motion.h>

#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

using Entrances = Screens;

/// Where the sprite's anchor is on the screen.
Vec2 placeOf(const std::string& asset) {
    const Sprite& sprite = *Game::sprites(asset).at(0);
    // Positions are relative to the parent, so they go through its transform; on the category list
    // that includes the squeeze.
    return sprite.parent()->toWorld().apply(sprite.position());
}

TEST_F(Entrances, EverythingSlidesInFromOffTheScreenToItsPlace) {
    struct Row {
        SceneMaker screen;
        const char* asset;
        // The offset from the resting place at which the slide begins.
        Vec2 from;
        double arrives;
        Vec2 at;
        // How far above its place the sprite is half a second after it arrives, or 0 if it simply
        // stays.
        double hop;
    };
    // The category list is squeezed to 0.8, and its corner buttons stop 114.4 short of the usual way.
    constexpr Vec2 kSqueezedWay{1385.6 * 0.8, 0};
    const std::vector<Row> rows{
        {kHome, "gameTitleBack.png", kFromAbove, 1.2, {539, 436}, 50},
        {kHome, kPlay, kFromBelow, 1.3, {514, 225}, 50},
        {kHome, kGalleryButton, kFromLeft, 1.3, {109, 633}, 50},
        {kHome, kMusicOn, kFromLeft, 1.6, {340, 212}, 50},
        {kHome, kMoreGames, kFromAbove, 2.3, {949, 633}, 50},
        {kHome, "object_02.png", kFromLeft, 1.7, {-58, 424}, 0},
        {kHome, "object_03.png", kFromLeft, 2.0, {-30, 395}, 0},
        {kHome, "object_04.png", kFromLeft, 2.3, {-40, 550}, 0},
        {kHome, "object_05.png", kFromLeft, 2.6, {-75, 40}, 0},
        {kHome, "object_06.png", kFromRight, 2.9, {998, 127}, 0},
        {kHome, "object_07.png", kFromRight, 3.3, {1022, 331}, 0},
        {kCategories, kHomeButton, -kSqueezedWay, 1.1, {74.1, 664}, 50},
        {kCategories, kMoreGames, kSqueezedWay, 1.2, {949.9, 664}, 50},
        {kCategories, "catagory_Title.png", kFromAbove, 1.5, {512, 647}, 50},
        {kGrid, kBackButton, kFromLeft, 1.1, {79, 664}, 50},
        {kGrid, kMoreGames, kFromRight, 1.2, {945, 664}, 50},
        {kGrid, kGalleryButton, kFromLeft, 1.3, {210, 664}, 50},
        {kGrid, "IC_SelecDrawing_Title.png", kFromAbove, 1.5, {512, 647}, 50},
        {kShare, kShareButton, kFromBelow, 1.1, {735, 144}, 0},
        {kShare, kMoreGames, kFromBelow, 1.2, {597, 144}, 0},
        {kShare, kHomeButton, kFromBelow, 1.3, {300, 144}, 0},
        {kShare, kCategoryButton, kFromBelow, 1.4, {440, 144}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(format("%s, arriving at %g s", row.asset, row.arrives));
        jumpTo(row.screen);
        game.wait(row.arrives - 0.5);
        // With half a second to go, half of the way is left, as in a steady slide of one second.
        // The home button of the category list arrives at 1.1 s, so at 0.6 s it is expected at x =
        // 74.1 - 1108.48 / 2 = -480.14.
        EXPECT_TRUE(isNear(placeOf(row.asset), row.at + row.from * 0.5));
        game.wait(1);
        // This is half a second after the arrival: the play button, at rest at y = 225, is then at
        // 275.
        EXPECT_TRUE(isNear(placeOf(row.asset), row.at + Vec2{0, row.hop}));
    }
}

TEST_F(Entrances, EachButtonAnswersFromItsOwnMoment) {
    struct Row {
        SceneMaker screen;
        const char* asset;
        double answers;
    };
    // Answering is not tied to arriving. The play button is in place at 1.3 s but answers from 2.5
    // s, while the home button of the category list answers at once, though it slides until 1.1 s.
    const std::vector<Row> rows{
        {kHome, kPlay, 2.5},
        {kHome, kGalleryButton, 2.5},
        {kHome, kMusicOn, 2.6},
        {kHome, kMoreGames, 3.3},
        {kCategories, "catagory_2.png", 0},
        {kCategories, kHomeButton, 0},
        {kCategories, kMoreGames, 2.2},
        {kGrid, "InnerItemSelect_5_1.png", 1},
        {kGrid, kBackButton, 1},
        {kGrid, kGalleryButton, 1},
        {kGrid, kMoreGames, 2.2},
        {kShare, kShareButton, 1.1},
        {kShare, kMoreGames, 1.2},
        {kShare, kHomeButton, 1.3},
        {kShare, kCategoryButton, 1.4},
    };
    for (const Row& row : rows) {
        jumpTo(row.screen);
        EXPECT_NEAR(secondsUntilAnswer(row.asset), row.answers, kAFrameOrSo) << row.asset;
    }
}

TEST_F(Entrances, AButtonThatIsNotReadyKeepsItsTapFromWhatLiesBehindIt) {
    // Nothing lies behind these buttons where they stand, so each is moved onto something that answers.
    struct Row {
        SceneMaker screen;
        const char* asset;
        double seconds;
        bool bouncing;  ///< Else still on its way in.
        const char* behind;
    };
    const std::vector<Row> rows{
        {kHome, kMusicOn, 2.55, false, kGalleryButton},
        {kHome, kMoreGames, 3, false, kGalleryButton},
        {kHome, kMoreGames, 3.4, true, kGalleryButton},
        {kCategories, kMoreGames, 1, false, "catagory_2.png"},
        {kCategories, kMoreGames, 2.3, true, "catagory_3.png"},
        {kGrid, kMoreGames, 1.5, false, kGalleryButton},
        {kGrid, kMoreGames, 2.3, true, "InnerItemSelect_5_2.png"},
        {kShare, kCategoryButton, 1.3, false, kShareButton},
        {kShare, kMoreGames, 1.3, true, kHomeButton},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(format("%s at %g s, over %s", row.asset, row.seconds, row.behind));
        jumpTo(row.screen);
        game.wait(row.seconds);
        Sprite& button = *game.sprites(row.asset).at(0);
        // The first tap sets off the bounce, and the one under test follows while it lasts.
        if (row.bouncing) game.choose(row.asset, 0.1);
        // Counted after that first tap, so that only the effects of the second one are measured.
        const std::size_t sounds = game.audio.effects.size();
        const std::size_t hostCalls = game.hostCalls.size();

        const Vec2 spot = game.where(row.behind);
        // The spot is in screen coordinates, while a position is relative to the parent, which may
        // be scaled.
        button.setPosition(button.parent()->toLocal(spot).value());
        // Without something that answers under the spot, the silence checked below would prove
        // nothing.
        ASSERT_TRUE(game.sprites(row.behind).at(0)->boundingBoxContains(spot));
        game.choose(spot, 0.3);
        EXPECT_EQ(game.audio.effects.size(), sounds);
        EXPECT_EQ(game.hostCalls.size(), hostCalls);
    }
}

TEST_F(Entrances, OnTheGridTheBackKeyWaitsForTheLockToo) {
    jumpTo(kGrid);
    // Presses the key again each time it is asked, so early presses have to be ignored without
    // putting off the one that works. No scene is interactive any more once a press has taken
    // effect.
    const auto left = [] {
        Game::pressBack();
        return director().interactiveScene() == nullptr;
    };
    EXPECT_NEAR(secondsUntil(left), 1, kAFrameOrSo);
}

TEST_F(Entrances, AfterwardsIdleButtonsSpinAgainAndAgain) {
    struct Row {
        SceneMaker screen;
        const char* asset;
        // When the first spin starts; the others follow one period apart, counted from start to
        // start.
        double firstSpin;
        double period;
        double degrees;
    };
    const std::vector<Row> rows{
        {kHome, kPlay, 2.5, 3.5, 360},
        {kHome, kGalleryButton, 2.8, 3.8, -360},
        {kHome, kMusicOn, 2.8, 4.4, -360},
        {kHome, kMoreGames, 3.5, 5.5, 360},
        {kCategories, kHomeButton, 2.5, 3.5, 360},
        {kCategories, kMoreGames, 2.8, 4.4, -360},
        {kGrid, kGalleryButton, 2.8, 3.8, -360},
    };
    for (const Row& row : rows) {
        jumpTo(row.screen);
        // A quarter of a second into the third spin, which is half of its turn. The play button
        // spins at 2.5, 6 and 9.5 s, so at 9.75 s it has turned 2 * 360 + 180 = 900 degrees. The
        // rotation adds up and is not set back between spins.
        game.wait(row.firstSpin + 2 * row.period + 0.25);
        EXPECT_NEAR(game.sprites(row.asset).at(0)->rotation(), 2.5 * row.degrees, 1) << row.asset;
    }
}

}  // namespace
}  // namespace vantoria::testing
