// However a touch on a label ends, the label does not stick to the next finger and can still be
// double-tapped.

#include "ItemGame.h"

namespace vantoria::testing {
namespace {

// Not the ID of the finger that comes next, so that one cannot end what this one began.
constexpr TouchId kFirstFinger = 7;
constexpr TouchId kSecondFinger = 8;

// The half second comes first so that no earlier tap can pair with the ones made here, since taps
// 0.35 apart no longer count as a double tap. A label still stuck to the old touch would follow
// the drag, which starts away from it, and so fail the exact comparison.
void expectLetGo(ItemGame& game, const Label& label) {
    game.wait(0.5);
    const Vec2 at = label.position();
    game.drag({kBarePaper, {300, 500}});
    EXPECT_EQ(label.position(), at);

    game.doubleTap(at);
    game.wait(0.6);
    EXPECT_TRUE(game.shows(kTextPopup));
}

class LettingGo : public OnEitherCanvas {
protected:
    // Initialised after the base class, whose game it uses, and before the test body, so each test
    // begins with this one label at kSpot.
    Label& label = game.placeLabel();
};

// The sticker is placed after the label at the same spot and so lies over it. It alone may follow
// the finger.
TEST_P(LettingGo, OfALabelUnderAStickerThatMoved) {
    const Sprite& sticker = game.placeSticker();
    game.press(kSpot, kFirstFinger);
    game.moveTo({700, 250}, kFirstFinger);
    game.release({700, 250}, kFirstFinger);
    EXPECT_THAT(sticker.position(), IsAbout(Vec2{700, 250}));
    EXPECT_THAT(label.position(), IsAbout(kSpot));
    expectLetGo(game, label);
}

TEST_P(LettingGo, WhenTheTouchIsCancelled) {
    game.press(kSpot, kFirstFinger);
    input().cancelAllTouches();
    expectLetGo(game, label);
}

TEST_P(LettingGo, WhenASecondFingerIsLiftedFirst) {
    game.press(kSpot, kFirstFinger);
    game.press(kBarePaper, kSecondFinger);
    game.release(kBarePaper, kSecondFinger);
    game.release(kSpot, kFirstFinger);
    expectLetGo(game, label);
}

// The finger holds the label through the press that deletes it, and then goes on moving.
TEST_P(LettingGo, WhenASecondFingerDeletesTheHeldLabel) {
    // Only the position is kept, by value, as the label itself is gone before the last use of it.
    const Vec2 doomed = game.placeLabel({700, 250}).position();
    game.choose(doomed, 0.1);
    game.press(doomed, kFirstFinger);
    game.press(game.where(kDeleteHandle), kSecondFinger);
    game.moveTo(doomed + Vec2{5, 0}, kFirstFinger);
    game.release(doomed, kFirstFinger);  // completes a double tap on nothing
    game.release(doomed, kSecondFinger);
    // The one left is the fixture's label.
    EXPECT_EQ(game.labels().size(), 1U);
    expectLetGo(game, label);
}

TEST_P(LettingGo, WhenASecondFingerPlacesAnotherLabel) {
    game.press(kSpot, kFirstFinger);
    game.environment.rigged = {0, 0};
    game.press(game.where(game.fontSample(2)), kSecondFinger);
    game.moveTo(kBarePaper, kFirstFinger);
    ASSERT_EQ(game.labels().size(), 2U);
    // The finger has moved to the bare paper, so a label found exactly there would still have been
    // following it.
    for (const Label* each : game.labels()) EXPECT_NE(each->position(), kBarePaper);

    game.release(kBarePaper, kFirstFinger);
    game.release(kRightList, kSecondFinger);
    expectLetGo(game, label);
}

RUN_ON_BOTH_CANVASES(LettingGo);

TEST(LettingGoDuringTheLock, OfASaveThatFails) {
    ItemGame game(kPicture);
    const Label& label = game.placeLabel();
    game.disk.fails = [](auto) { return true; };
    game.press(kSpot, kFirstFinger);
    // Done is pressed while the first finger still holds the label, so both releases come after
    // the save was asked for.
    game.press(kDoneIcon, kSecondFinger);
    game.release(kSpot, kFirstFinger);
    game.release(kDoneIcon, kSecondFinger);
    game.wait(2);
    expectLetGo(game, label);
}

TEST(LettingGoDuringTheLock, OfAReturnToAPageWithALabelUnderTheBackIcon) {
    ItemGame game(kOwnPage);
    game.choosePattern(1);
    const Label& label = game.placeLabel();
    game.drag({kSpot, kBackIcon + Vec2{75, 0}});
    game.goColouring();
    // This spot is 30 to the right of kBackIcon and 45 to the left of the label, which was dragged
    // to 75 beyond the icon.
    game.press(kBackIcon + Vec2{30, 0}, kFirstFinger);
    game.release(kBackIcon + Vec2{30, 0}, kFirstFinger);
    game.wait(2);
    expectLetGo(game, label);
}

}  // namespace
}  // namespace vantoria::testing
