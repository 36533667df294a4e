// Going between a canvas's two stages, and leaving it without saving.
#include <screens/InnerCategory.h>
#include <screens/LevelScreen.h>

#include "CanvasTest.h"

namespace vantoria::testing {
namespace {

// One picture stands for each group of controls: the tools and the palette of the colouring stage,
// and the buttons of the item stage.
constexpr const char* kToolPicture = "rightpanelitem3.png";
constexpr const char* kPalettePicture = "custom_colo.png";
constexpr const char* kItemPicture = "Sricker_Button.png";

class StagesTest : public OnBothCanvases {
protected:
    void SetUp() override { open(); }

    static bool isOnPreviousScreen() {
        return isOwnPage() ? Game::isOn<LevelScreen>() : Game::isOn<InnerCategory>();
    }
};

RUN_ON_BOTH_CANVASES(StagesTest);

TEST_P(StagesTest, EachStageShowsOnlyItsOwnControlsAlwaysInTheSamePlaces) {
    // The second round repeats the checks after a full return, which would reveal controls that
    // drift or stay behind. The pencil's size popup and the sticker panel are opened on purpose
    // just before each change of stage, which must close them.
    for (int round = 0; round < 2; ++round) {
        game.choose(kPencilTool);
        goToItems();
        EXPECT_THAT(Game::where(kItemPicture), IsNear(Vec2{970.6, 445}, 0.01));
        for (const char* gone : {kToolPicture, kPalettePicture, "Sizepanel.png"})
            EXPECT_FALSE(Game::shows(gone)) << gone;

        game.choose(kStickerButton);
        goToColouring();
        EXPECT_THAT(Game::where(kToolPicture), IsNear(Vec2{970.72, 480}, 0.01));
        EXPECT_THAT(Game::where(kPalettePicture), IsNear(Vec2{69.6, 160}, 0.01));
        for (const char* gone : {kItemPicture, "StickerPanel.png"}) EXPECT_FALSE(Game::shows(gone)) << gone;
    }
}

TEST_P(StagesTest, AmongTheStickersAFingerNeitherDrawsNorFills) {
    for (const char* inHand : {"pencil", "fill"}) {
        goToItems();
        beginStroke(spot);
        Game::release(spot);
        EXPECT_EQ(game.colourAt(spot), kWhite) << inHand;
        goToColouring();
        // Makes the second pass run with the fill in hand; the first runs with the pencil.
        game.choose(kFillTool);
    }
}

TEST_P(StagesTest, ColouringResumesWithTheFillInPlaceOfTheEraser) {
    stroke(spot);
    takeUp(kEraserTool);
    pick(kRed);
    goToItems();
    goToColouring();

    // Drag and release together tell the tools apart: an eraser would have whitened the lime
    // stroke, and a pencil would have drawn red over it. Lime at the spot and red beside it can
    // only be the fill.
    beginStroke(spot);
    Game::release(spot);
    EXPECT_EQ(game.colourAt(spot), kLime.colour);
    EXPECT_EQ(game.colourAt(spot + kBesideTheStroke), kRed.colour);
}

TEST_P(StagesTest, AChangeOfStageIgnoresTapsAndTheBackKeyForTwoSeconds) {
    // The own page opens in its second stage, so it goes back first and then on; a picture goes on
    // first and then back. Both changes of stage are tried at 1.9 s.
    for (const Vec2 icon :
         isOwnPage() ? std::array{kBackIcon, kDoneIcon} : std::array{kDoneIcon, kBackIcon}) {
        game.choose(icon, 1.9);
        game.audio.effects.clear();
        game.tap(kDoneIcon);
        pressBack();
        ASSERT_TRUE(isOnCanvas());
        EXPECT_THAT(game.audio.effects, ::testing::IsEmpty());
    }
}

TEST_P(StagesTest, ANewCanvasIgnoresTheBackKeyForTwoSeconds) {
    game.choose(kRestartTool);
    game.choose(kYesButton, 1.9);
    // Pressed 1.9 s after the restart, this must be dropped and not kept for later, which the next
    // 0.2 s check. The second press comes at 2.1 s and leaves within a frame.
    Game::pressBack();
    game.wait(0.2);
    EXPECT_TRUE(isOnCanvas());
    Game::pressBack();
    game.wait(kFrame);
    EXPECT_TRUE(isOnPreviousScreen());
}

TEST_P(StagesTest, TheBackIconOfTheFirstStageLeavesAfterHalfASecondAndNothingElseIsHeard) {
    // The first stage of an own page is the one with the items, whereas a picture already opens in
    // its first stage.
    if (isOwnPage()) goToItems();
    game.audio.effects.clear();
    game.tap(kBackIcon);
    // The done is tapped while the back icon's half second runs, and must neither act nor sound.
    // At 0.4 s the canvas is still there, and 0.1 s later it is gone.
    game.choose(kDoneIcon, 0.4);
    EXPECT_TRUE(isOnCanvas());
    game.wait(0.1);
    EXPECT_TRUE(isOnPreviousScreen());
    EXPECT_THAT(game.audio.effects, ::testing::ElementsAre("TapSound.mp3"));
}

TEST_P(StagesTest, GoingToAndFroPilesNothingUpAndTheBackKeyFreesItAll) {
    const auto nodesAfterARound = [this] {
        goToItems();
        goToColouring();
        return Game::all<Node>().size();
    };
    // Counted after a whole round and not before it, so that nodes made once on the first visit to
    // a stage do not look like a leak.
    const std::size_t nodeCount = nodesAfterARound();
    EXPECT_EQ(nodesAfterARound(), nodeCount);

    goToItems();
    addSticker({500, 300});
    if (isOwnPage()) goToColouring();
    // Weak pointers watch the nodes without keeping them alive. The count of those not expired has
    // to be 0 once the canvas has been left.
    std::vector<std::weak_ptr<Node>> nodes;
    for (Node* node : Game::all<Node>()) nodes.push_back(node->weak_from_this());
    pressBack();
    EXPECT_TRUE(isOnPreviousScreen());
    EXPECT_EQ(std::ranges::count(nodes, false, &std::weak_ptr<Node>::expired), 0);
}

TEST_P(StagesTest, OnlyThePictureCanvasLogsWhereATouchEnds) {
    game.debugLines.clear();
    game.tap(Vec2{300, 50});
    const std::vector<std::string> line{"Vec2(POSITION_X*300, POSITION_Y*50);"};
    EXPECT_EQ(game.debugLines, isOwnPage() ? std::vector<std::string>{} : line);
}

}  // namespace
}  // namespace vantoria::testing
