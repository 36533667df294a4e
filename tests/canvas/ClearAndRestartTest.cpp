// The two ways of throwing work away.
#include "CanvasTest.h"

namespace vantoria::testing {
namespace {

class ClearAndRestartTest : public OnBothCanvases {
protected:
    void SetUp() override { open(); }

    // Starts and ends in the colouring stage, so that drawings taken before and after can be
    // compared.
    void decorate() {
        goToItems();
        addSticker({700, 250});
        goToColouring();
    }
};

RUN_ON_BOTH_CANVASES(ClearAndRestartTest);

TEST_P(ClearAndRestartTest, ClearingWipesStrokesAndFillsButKeepsStickersAndTheTool) {
    const Image bare = game.drawing();
    decorate();
    const Image decorated = game.drawing();
    ASSERT_NE(decorated, bare);
    // Comes after the decorated picture was taken, so that picture holds the sticker alone and is
    // what clearing has to bring back.
    fillAndDraw();

    game.choose(kFillTool);
    game.choose(kClearTool);
    game.choose(kYesButton);
    EXPECT_EQ(game.drawing(), decorated);

    // fillAndDraw ends with blue picked and the pencil in hand. A blue fill here shows that the
    // fill tool chosen since is still held.
    game.tap(spot);
    EXPECT_EQ(game.colourAt(spot), kBlue.colour);
}

TEST_P(ClearAndRestartTest, AClearCannotBeCalledOffAndTakesWhatIsDrawnBeforeItRuns) {
    const Image bare = game.drawing();
    fillAndDraw();
    game.choose(kClearTool);
    // A plain tap, so that Back is pressed while the clear is still to come.
    game.tap(kYesButton);
    Game::pressBack();
    game.wait(0.65);
    // Drawn beside the first stroke, so it leaves a mark of its own if the clear misses it.
    stroke(spot + kBesideTheStroke);
    game.wait(0.6);
    EXPECT_EQ(game.drawing(), bare);
}

TEST_P(ClearAndRestartTest, SayingNoToEitherLeavesThePictureAlone) {
    fillAndDraw();
    const Image picture = game.drawing();
    for (const Vec2 tool : {kClearTool, kRestartTool}) {
        game.choose(tool);
        game.choose(kNoButton);
        EXPECT_EQ(game.drawing(), picture);
    }
}

TEST_P(ClearAndRestartTest, RestartingDropsEverythingOnThePaperButKeepsTheColourAndTheTool) {
    const Image bare = game.drawing();
    decorate();
    fillAndDraw();

    game.choose(kFillTool);
    game.choose(kRestartTool);
    game.choose(kYesButton, 2.4);
    // Restarting takes the page itself off an own page, so it has to be chosen again before the
    // drawing can match the bare one.
    if (isOwnPage()) {
        EXPECT_FALSE(Game::shows("PA_lineusepattern_1.png"));
        colourPage(1);
    }
    EXPECT_EQ(game.drawing(), bare);

    game.tap(spot);
    EXPECT_EQ(game.colourAt(spot), kBlue.colour);
}

}  // namespace
}  // namespace vantoria::testing
