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
    EXPECT_EQ(game.colourAt(spot + kBesideTheStroke), kWhite);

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
    ASSERT_TRUE(changedArea(secondPage, game.drawing()));
    EXPECT_TRUE(Game::shows("PA_lineusepatterndummy_2.png"));

    game.choose(kClearTool);
    game.choose(kYesButton);
    game.tapDone();
    EXPECT_FALSE(changedArea(secondPage, game.readPicture("SavePhoto__2.png")));
}

TEST_F(OwnPageTest, AClearThatRunsAfterAReturnToComposingWipesTheStrokesAndLeavesNoPageBehind) {
    game.openOwnPage();
    game.choose("PA_linepatternthumb_2.png");
    const Image secondPage = game.drawing();
    colourPage(1);
    fillAndDraw();

    game.choose(kClearTool);
    game.choose(kYesButton, 0.55);
    backToComposing();
    game.choose("PA_linepatternthumb_2.png");
    EXPECT_EQ(game.drawing(), secondPage);
}

TEST_F(OwnPageTest, ASecondPageReplacesTheFirstInItsFileAndOnTheShareScreen) {
    open(Kind::OwnPage);
    for (const Swatch swatch : {kRed, kBlue}) {
        game.choose(kFillTool);
        pick(swatch);
        game.tap(spot);
        game.tapDone();
        EXPECT_EQ(canvasPixel(game.readPicture("SavePhoto__2.png"), spot).rgb(), swatch.colour);

        ASSERT_TRUE(Game::isOn<ShareScreen>());
        EXPECT_EQ(game.colourAt(onShareScreen(spot)), swatch.colour);
        game.choose("Share_category_btn.png", 3.2);
        enter(Kind::OwnPage);
    }
}

}  // namespace
}  // namespace vantoria::testing
