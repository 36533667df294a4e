// What is special about a page that the child composes first and colours afterwards.
#include <screens/ShareScreen.h>

#include "CanvasTest.h"

namespace vantoria::testing {
namespace {

class OwnPageTest : public CanvasTest {
protected:
    void backToComposing() { game.choose(kBackIcon, 2.6); }
};

TEST_F(OwnPageTest, StrokesOutlastAReturnToComposingButFillsStartAfresh) {
    open(Kind::OwnPage);
    fillAndDraw();
    backToComposing();
    EXPECT_EQ(game.colourAt(spot), kBlue.colour);

    game.tapDone();
    EXPECT_EQ(game.colourAt(spot), kBlue.colour);
    // This point was red before the return and the stroke does not reach it, so white means that
    // the fill is gone.
    EXPECT_EQ(game.colourAt(spot + kBesideTheStroke), kWhite);

    // Erasing the stroke shows whether the old fill is still hidden beneath it.
    takeUp(kEraserTool);
    stroke(spot);
    EXPECT_EQ(game.colourAt(spot), kWhite);
}

TEST_F(OwnPageTest, ClearingReachesTheStrokesOfAnEarlierPageAndKeepsThePageChosenLast) {
    game.openOwnPage();
    colourPage(2);
    const Image secondPage = game.drawing();
    backToComposing();
    colourPage(1);
    fillAndDraw();
    backToComposing();
    colourPage(2);
    // Shows that the strokes made on page 1 do appear on page 2. Without them the last check would
    // pass even if clearing did nothing.
    ASSERT_TRUE(changedArea(secondPage, game.drawing()));
    EXPECT_TRUE(Game::shows("PA_lineusepatterndummy_2.png"));

    game.choose(kClearTool);
    game.choose(kYesButton);
    game.tapDone();
    EXPECT_FALSE(changedArea(secondPage, game.readPicture("SavePhoto__2.png")));
}

TEST_F(OwnPageTest, AClearThatRunsAfterAReturnToComposingWipesTheStrokesAndLeavesNoPageBehind) {
    game.openOwnPage();
    // Chosen without tapping Done, so the reference is taken in the compose stage, like the
    // drawing it is compared with at the end.
    game.choose("PA_linepatternthumb_2.png");
    const Image secondPage = game.drawing();
    colourPage(1);
    fillAndDraw();

    game.choose(kClearTool);
    // Waits only briefly, so the clear is still pending when the test goes back and has to run
    // during the longer wait there.
    game.choose(kYesButton, 0.55);
    backToComposing();
    // The same page is laid on the paper again, so whatever is left of page 1 or its strokes would
    // show as a difference.
    game.choose("PA_linepatternthumb_2.png");
    EXPECT_EQ(game.drawing(), secondPage);
}

TEST_F(OwnPageTest, ASecondPageReplacesTheFirstInItsFileAndOnTheShareScreen) {
    open(Kind::OwnPage);
    // The second round is the one that matters: its blue must replace the red in the file and on
    // the share screen. Both rounds use page 1, so spot stays the same.
    for (const Swatch swatch : {kRed, kBlue}) {
        game.choose(kFillTool);
        pick(swatch);
        game.tap(spot);
        game.tapDone();
        EXPECT_EQ(canvasPixel(game.readPicture("SavePhoto__2.png"), spot).rgb(), swatch.colour);

        ASSERT_TRUE(Game::isOn<ShareScreen>());
        EXPECT_EQ(game.colourAt(onShareScreen(spot)), swatch.colour);
        // Leads back to the category list, from where enter can begin the next page without a new
        // launch.
        game.choose("Share_category_btn.png", 3.2);
        enter(Kind::OwnPage);
    }
}

// The girl stands with a line of page 1 across her cheeks. Within her outline she covers the page, around it
// she does not.
TEST_F(OwnPageTest, AStickerCoversThePageWithinItsOutlineToTheEyeAndToTheFill) {
    // These points belong to the line art of page 1 and to a sticker placed exactly here. The
    // hidden line at y 336 runs between the two cheeks at 345 and 327.
    constexpr Vec2 kGirl{554, 316};
    constexpr Vec2 kUpperCheek{530, 345};
    constexpr Vec2 kLowerCheek{536, 327};
    constexpr Vec2 kLineUnderTheFace{530, 336};
    constexpr std::array kLineBesideTheGirl{Vec2{444, 338}, Vec2{664, 333}};
    constexpr Vec2 kPageBesideTheFace{660, 355};
    const auto expectThePageCoveredByTheGirlAlone = [&](const char* stage) {
        SCOPED_TRACE(stage);
        // The red part is enough to tell dark lines from white paper, and red paint does not pass
        // for ink.
        const auto isInk = [&](Vec2 point) { return game.colourAt(point).r < 100; };
        EXPECT_FALSE(isInk(kLineUnderTheFace));
        for (const Vec2 point : kLineBesideTheGirl)
            EXPECT_TRUE(isInk(point)) << ::testing::PrintToString(point);
    };

    game.openOwnPage();
    game.choose("PA_linepatternthumb_1.png");
    addSticker(kGirl);
    // addSticker leaves the sticker selected and its panel open, and a tap beside the paper comes
    // before the colours are read.
    game.choose(kOffThePaper);
    expectThePageCoveredByTheGirlAlone("composing");
    game.tapDone();
    expectThePageCoveredByTheGirlAlone("colouring");

    game.choose(kFillTool);
    pick(kRed);
    game.tap(kUpperCheek);
    game.wait(0.1);
    EXPECT_EQ(game.colourAt(kUpperCheek), kRed.colour);
    // The fill started on the other side of the hidden line, so red here means that the line did
    // not stop it.
    EXPECT_EQ(game.colourAt(kLowerCheek), kRed.colour);
    // The sticker's outline must still hold the fill in, although the line beneath it no longer
    // counts.
    EXPECT_EQ(game.colourAt(kPageBesideTheFace), kWhite);
}

}  // namespace
}  // namespace vantoria::testing
