/*
 * Feeds touches to the recogniser and checks when one finger makes a long press, a pan or a swipe,
 * and when another finger gets in the way. The three suite names are aliases of one fixture, which
 * is built anew for each test, so ids start at 0. Kinds that would add lines of their own are
 * switched off where they are not the subject.
 */
#include "gestures/Gestures.h"

namespace vantoria::testing {
namespace {

using LongPress = Gestures;
using Pan = Gestures;
using Swipe = Gestures;

TEST_F(LongPress, IsReportedOnceAfterASecondAndIsNoTap) {
    down({5, 6});
    rig.wait(0.95);
    EXPECT_EQ(heard(), Lines{});
    rig.wait(0.1);
    EXPECT_EQ(heard(), Lines{"press #0 at (5, 6) for 1 s"});
    rig.wait(2);
    up();
    rig.wait(1);
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(LongPress, TheSlightestMovePreventsIt) {
    recognizer->setPanEnabled(false);
    down({5, 6});
    move({5, 6.1});
    rig.wait(2);
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(LongPress, EachTouchHasItsOwnFullWait) {
    recognizer->setLongPressThreshold(0.5);
    down({0, 0});
    rig.wait(0.4);
    // This touch had waited 0.4 s; if that counted for the next one, its press would come after
    // only 0.1 s more.
    cancel();
    down({1, 1});
    rig.wait(0.4);
    EXPECT_EQ(heard(), Lines{});
    rig.wait(0.2);
    EXPECT_EQ(heard(), Lines{"press #0 at (1, 1) for 0.5 s"});
}

TEST_F(LongPress, ASecondFingerPreventsItOnlyIfItWasThereFirst) {
    down({0, 0});
    down({50, 0}, 1);
    rig.wait(1.1);
    EXPECT_EQ(heard(), Lines{"press #0 at (0, 0) for 1 s"});
    up();
    // Finger 1 is still down, so this touch comes second and gets no press.
    down({0, 0}, 2);
    rig.wait(1.1);
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(Pan, ReportsEachStepUnderOneIdUntilTheFingerEndsOrIsCancelled) {
    down({0, 0});
    move({1, 2});
    move({31, 0});
    // Half a second is too long for a swipe, so lifting the finger adds no line.
    rig.wait(0.5);
    up();
    down({0, 0});
    move({3, 3});
    cancel();
    down({0, 0});
    move({4, 4});
    EXPECT_EQ(heard(), (Lines{"pan #0 at (1, 2) by (1, 2)", "pan #0 at (31, 0) by (30, -2)",
                              "pan #1 at (3, 3) by (3, 3)", "pan #2 at (4, 4) by (4, 4)"}));
}

TEST_F(Pan, PausesWhileASecondFingerIsDown) {
    down({0, 0});
    move({1, 0});
    down({50, 0}, 1);
    move({2, 0});
    up(1);
    // The step counts from (2, 0), where the unreported move ended: 5 - 2 = 3.
    move({5, 0});
    EXPECT_EQ(heard(), (Lines{"pan #0 at (1, 0) by (1, 0)", "pan #0 at (5, 0) by (3, 0)"}));
}

TEST_F(Swipe, IsAQuickTouchThatIsNoTap) {
    recognizer->setPanEnabled(false);
    for (const double seconds : {0.32, 0.25}) {
        down({1, 2});
        move({12, 2});
        rig.wait(seconds);
        recognizer->onTouchEnded({0, {40, 9}});
    }
    EXPECT_EQ(heard(), Lines{"swipe #0 at (1, 2) to (40, 9) in 0.25 s"});
}

TEST_F(Swipe, NeedsNoMoveWhenBothKindsOfTapAreOff) {
    recognizer->setTapEnabled(false);
    recognizer->setDoubleTapEnabled(false);
    tap({1, 2}, 0.1);
    EXPECT_EQ(heard(), Lines{"swipe #0 at (1, 2) to (1, 2) in 0.1 s"});
}

}  // namespace
}  // namespace vantoria::testing
