// A 200 x 300 window in the middle of the screen, onto content 2300 units tall.

#include <widgets/ScrollView.h>

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Drags, flicks and wheels a view, and reads how far it has scrolled: 0 with the content's top in
// the window, 2000 at the other end, as 300 of the 2300 units stay visible. A drag is a press and
// ten moves with a frame after each, with the finger left down, so that a test can rest, add a
// second finger or let go. Most checks wait first, because coasting, bouncing and the wheel's
// glide need frames to play out.
constexpr double kBottom = 2000;
// The window spans x 412 to 612, so this point is 8 units to its right, at mid height.
constexpr Vec2 kBeside{620, 384};

class Scrolling : public Stage {
protected:
    // The content's y points up, so its top is at 2300 and the visible top sinks as the view
    // scrolls down.
    double scrolled() const { return 2300 - view.visibleContent().max.y; }

    /// Leaves the finger down, after ten frames of moving up.
    void pull(double distance) {
        press(kMiddle);
        for (int frame = 1; frame <= 10; ++frame) {
            moveTo(kMiddle + Vec2{frame * 1.0, distance * frame / 10});
            wait(kFrame);
        }
    }

    // Releases exactly where the last move of the pull ended, 10 units to the side, so the release
    // itself adds no movement.
    void letGo(double distance) { release(kMiddle + Vec2{10, distance}); }

    void turnWheel(double notches, Vec2 pointer = kMiddle) {
        input().wheelTurned(pointer, notches);
        wait(0.5);
    }

    // Made after the base class has started the scene. The scene owns the view.
    ScrollView& view = add<ScrollView>(scene(), kMiddle, Vec2{200, 300}, 2300);
};

TEST_F(Scrolling, ItOpensAtTheTopAndClipsToItsWindow) {
    addBlock(view.content(), {100, 2300}, kRed, {400, 40});
    // The block spans 2280 to 2320 in height and sticks out at both sides; only its lower 20 units
    // and the window's 200 units of width may show.
    expectLit({412, 514}, {612, 534});

    scene().setScale({0.5, 1});
    expectLit({462, 514}, {562, 534});

    addBlock(scene(), {512, 100}, kGreen);
    EXPECT_EQ(colourAt({512, 100}), kGreen) << "the clip ends with the view";
}

TEST_F(Scrolling, TheContentFollowsTheFingerAndStaysIfThatRestsBeforeLettingGo) {
    // At the start the window shows 2000 to 2300, so 2150 is its middle.
    const Sprite& tile = addBlock(view.content(), {100, 2150});
    pull(120);
    EXPECT_THAT(centreOf(tile), IsAt(kMiddle + Vec2{0, 120}));

    // The rest before the release takes the speed away; otherwise the view would coast.
    wait(0.5);
    letGo(120);
    wait(1);
    EXPECT_NEAR(scrolled(), 120, 0.5);
}

TEST_F(Scrolling, AFlickCoastsOnAndComesToRest) {
    pull(120);
    letGo(120);
    wait(4);
    const double rest = scrolled();
    EXPECT_GT(rest, 200);
    wait(1);
    // Compared exactly: the view must have stopped, not merely slowed down.
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(Scrolling, ATouchStopsTheCoasting) {
    pull(120);
    letGo(120);
    tap(kMiddle);
    wait(1);
    EXPECT_NEAR(scrolled(), 120, 0.5);
}

TEST_F(Scrolling, PulledPastEitherEndItBouncesBack) {
    pull(-100);
    // Only 10 is asked for, not the full 100, so the view is free to resist beyond its end.
    EXPECT_LT(scrolled(), -10);
    letGo(-100);
    wait(2);
    EXPECT_EQ(scrolled(), 0);

    turnWheel(-100);
    pull(100);
    EXPECT_GT(scrolled(), kBottom + 10);
    letGo(100);
    wait(2);
    EXPECT_EQ(scrolled(), kBottom);
}

TEST_F(Scrolling, ASecondFingerNeitherMovesItNorEndsTheDrag) {
    pull(50);
    press(kMiddle, 1);
    moveTo(kMiddle + Vec2{0, 90}, 1);
    release(kMiddle + Vec2{0, 90}, 1);
    // Had the second finger's release ended the drag, the view would have time here to coast away
    // from 50.
    wait(1);
    EXPECT_NEAR(scrolled(), 50, 1e-6);
}

TEST_F(Scrolling, WheelNotchesAddUpAndStopAtTheEnds) {
    turnWheel(-1);
    const double notch = scrolled();
    EXPECT_GT(notch, 0);

    // Sent without waiting, so the next notch arrives while this one is still under way; neither
    // may be lost, which makes three in all.
    input().wheelTurned(kMiddle, -1);
    turnWheel(-1);
    EXPECT_NEAR(scrolled(), 3 * notch, 1e-6);

    input().wheelTurned(kMiddle, 100);
    wait(0.1);
    // A turn far beyond the top must not overshoot even halfway through.
    EXPECT_GE(scrolled(), 0);
    wait(0.1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, ItGlidesToAPercentageInTheGivenTime) {
    view.scrollToPercent(45, 0.5);
    wait(0.25);
    // 45 percent of 2000 is 900, and half the time covers half the way.
    EXPECT_NEAR(scrolled(), 450, 1e-3);
    wait(0.25);
    EXPECT_NEAR(scrolled(), 900, 1e-3);
}

TEST_F(Scrolling, ItTakesNothingOutsideItsWindowOrWhileHiddenOrSwitchedOff) {
    scene().listen().touches.began = note("passed on");
    const auto expectDeafAt = [&](Vec2 point) {
        // Had the view taken this drag, it would have scrolled by up to 50. The touch must reach
        // the scene's listener instead, exactly once.
        drag({point, point + Vec2{0, 50}});
        turnWheel(-1, point);
        EXPECT_EQ(scrolled(), 0);
        EXPECT_THAT(takeHeard(), ElementsAre("passed on"));
    };
    EXPECT_FALSE(view.windowContains(kBeside));
    expectDeafAt(kBeside);

    scene().setVisible(false);
    expectDeafAt(kMiddle);

    scene().setVisible(true);
    view.setTouchEnabled(false);
    expectDeafAt(kMiddle);
}

TEST_F(Scrolling, ItSwallowsItsTouchesUnlessToldNotTo) {
    scene().listen().touches.began = note("passed on");
    tap(kMiddle);
    EXPECT_THAT(heard, IsEmpty());

    view.setSwallowsTouches(false);
    pull(50);
    EXPECT_THAT(heard, ElementsAre("passed on"));
    EXPECT_NEAR(scrolled(), 50, 1e-6);
}

TEST_F(Scrolling, ContentShorterThanTheWindowStaysPut) {
    // Added later at the same place, so it lies in front of the long view and gets the wheel.
    const auto& shortList = add<ScrollView>(scene(), kMiddle, Vec2{200, 300}, 100);
    const Vec2 before = shortList.visibleContent().min;
    turnWheel(-3);
    EXPECT_EQ(shortList.visibleContent().min, before);
    EXPECT_EQ(scrolled(), 0) << "the wheel goes to the frontmost view only";
}

}  // namespace
}  // namespace vantoria::testing
