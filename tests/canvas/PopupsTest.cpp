// The rules that all four popups of the colouring stage follow.
#include "CanvasTest.h"

namespace vantoria::testing {
namespace {

// A popup is recognised by its picture, reached by choosing the taps in order from the colouring
// stage, and closed with no effect by the decline point.
struct Question {
    const char* asset;
    std::vector<Vec2> tapsToOpen;
    Vec2 decline;
};

const std::vector<Question> kQuestions{
    {"alert_popUp-BG.png", {kClearTool}, kNoButton},
    {"refreshpopup.png", {kRestartTool}, kNoButton},
    {"colorBackpopup.png", {kCustomColourButton}, kPickerClose},
    {"colorresetpopup.png", {kCustomColourButton, kPickerDone}, kNoButton},
};

class PopupsTest : public OnBothCanvases {
protected:
    void SetUp() override {
        // Only a full palette asks whether to start over.
        game.data.write("settings.ini", "create_custom_color=144\n");
        open();
    }

    void ask(const Question& question) {
        for (const Vec2 tap : question.tapsToOpen) game.choose(tap);
        EXPECT_TRUE(Game::shows(question.asset));
    }
};

RUN_ON_BOTH_CANVASES(PopupsTest);

TEST_P(PopupsTest, ATouchThatBeginsOnAPopupNeitherDrawsNorFillsEvenAfterItHasGone) {
    const Image bare = game.drawing();
    for (const char* inHand : {"pencil", "fill"}) {
        for (const Question& question : kQuestions) {
            SCOPED_TRACE(format("%s, %s", inHand, question.asset));
            ask(question);
            // The finger goes down on the decline button and stays down while the popup leaves.
            // Only then does it move to the paper and lift, where a pencil would draw and a fill
            // would colour.
            Game::press(question.decline);
            game.wait(1.2);
            Game::moveTo(spot);
            Game::release(spot);
            ASSERT_EQ(game.drawing(), bare);
        }
        game.choose(kFillTool);
    }

    // Shows that the paper still answers a fresh touch; without this, a canvas that had stopped
    // responding would pass.
    game.tap(spot);
    EXPECT_EQ(game.colourAt(spot), kLime.colour);
}

TEST_P(PopupsTest, AFingerThatWasAlreadyDownNeitherDrawsNorFillsBehindAPopup) {
    constexpr TouchId kResting = 1;
    const Image bare = game.drawing();
    for (const char* inHand : {"pencil", "fill"}) {
        for (const Question& question : kQuestions) {
            SCOPED_TRACE(format("%s, %s", inHand, question.asset));
            // The resting finger has its own id, so that the taps that open the popup count as
            // another finger. It lands before the popup exists, and so its touch does not begin on
            // the popup.
            Game::press(spot + kBesideTheStroke, kResting);
            ask(question);
            Game::moveTo(spot, kResting);
            Game::release(spot, kResting);
            pressBack();
            ASSERT_EQ(game.drawing(), bare);
        }
        game.choose(kFillTool);
    }
}

TEST_P(PopupsTest, NothingBehindAnOpenPopupAnswers) {
    for (const Question& question : kQuestions) {
        SCOPED_TRACE(question.asset);
        ask(question);
        // The taps that opened the popup make sounds of their own, so the list is emptied after
        // them. From here on silence stands for a control that did not answer.
        game.audio.effects.clear();
        for (const Vec2 control : {kBackIcon, kDoneIcon, kFillTool, kCustomColourButton,
                                   swatchSpot(kRed.slot), Game::where("leftpanel_next.png")}) {
            game.choose(control);
        }
        EXPECT_THAT(game.audio.effects, ::testing::IsEmpty());
        game.choose(question.decline);
    }
}

TEST_P(PopupsTest, TheBackKeyClosesThePopupAndKeepsThePicture) {
    // There has to be work on the paper, or a clear or restart that went through would change
    // nothing visible.
    fillAndDraw();
    const Image picture = game.drawing();
    for (const Question& question : kQuestions) {
        SCOPED_TRACE(question.asset);
        ask(question);
        pressBack();
        ASSERT_TRUE(isOnCanvas());
        EXPECT_EQ(game.drawing(), picture);
    }
}

TEST_P(PopupsTest, APopupThatIsStillGrowingTakesNoAnswer) {
    // After 0.4 s the popup is still growing, so its close button is looked up where it stands at
    // that moment and the tap does land on it.
    game.choose(kCustomColourButton, 0.4);
    game.choose("colorpopup_btnclose.png");
    EXPECT_TRUE(Game::shows("colorBackpopup.png"));
}

}  // namespace
}  // namespace vantoria::testing
