/*
 * Checks which touches count as taps and which pairs as a double tap, in the two ways of reporting
 * them. PromptTaps hears a single tap at once and the double as an extra; WaitingTaps keeps the
 * default, where a single is held back until no second can follow. Single and double taps draw on
 * one counter of ids.
 */
#include "gestures/Gestures.h"

namespace vantoria::testing {
namespace {

/// As on the canvases, a tap does not wait to see whether a second one follows.
class PromptTaps : public Gestures {
protected:
    PromptTaps() { recognizer->setTapRequiresDoubleTapRecognitionToFail(false); }
};

using WaitingTaps = Gestures;

TEST_F(PromptTaps, EverySecondQuickTapIsAlsoADoubleTap) {
    // The second tap completes a double and the third starts afresh, or the tap at 20 would bring
    // a double as well.
    for (const double x : {10, 15, 20, 25}) tap({x, 0});
    EXPECT_EQ(heard(), (Lines{"tap #0 at (10, 0) x1", "tap #1 at (15, 0) x1", "tap #2 at (15, 0) x2",
                              "tap #3 at (20, 0) x1", "tap #4 at (25, 0) x1", "tap #5 at (25, 0) x2"}));
}

TEST_F(PromptTaps, ADoubleTapIsCloseInTimeAndPlace) {
    struct Case {
        const char* what;
        double held;
        double gap;
        Vec2 offset;
        bool isDouble;
    };
    // The time limit lies between 0.28 and 0.32 s from lifting to touching again. The offsets 12
    // and 15.9 make a distance of about 19.9, while 12 and 16 make exactly 20.
    for (const Case& each :
         {Case{"just in time", 0.1, 0.28, {}, true}, Case{"too late", 0.1, 0.32, {}, false},
          Case{"only the gap counts", 0.9, 0.2, {}, true},
          Case{"just near enough", 0.1, 0.1, {12, 15.9}, true},
          Case{"twenty units apart", 0.1, 0.1, {12, 16}, false}}) {
        tap({}, each.held);
        rig.wait(each.gap);
        tap(each.offset, each.held);
        EXPECT_EQ(heard().size(), each.isDouble ? 3U : 2U) << each.what;
        rig.wait(1);
    }
}

TEST_F(PromptTaps, ATouchOfASecondIsNoTap) {
    down({});
    // Sets the clock on without rig.wait, so no press is reported and only the length of the touch
    // decides.
    rig.environment.seconds += 1;
    up();
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(PromptTaps, OnlyASingleStepOfOverTenUnitsSpoilsATap) {
    recognizer->setPanEnabled(false);
    recognizer->setSwipeEnabled(false);
    down({0, 0});
    // Each step is 10 along either axis but about 14.1 long, so the limit applies to each axis by
    // itself.
    for (const double way : {10, 20, 30}) move({way, -way});
    up();
    EXPECT_EQ(heard(), Lines{"tap #0 at (0, 0) x1"});

    for (const Vec2 step : {Vec2{-11, 0}, Vec2{0, -11}}) {
        down({0, 0});
        move(step);
        up();
    }
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(WaitingTaps, ALoneTapIsReportedWhenNoSecondCanFollow) {
    tap({5, 6});
    rig.wait(0.28);
    EXPECT_EQ(heard(), Lines{});
    rig.wait(0.04);
    EXPECT_EQ(heard(), Lines{"tap #0 at (5, 6) x1"});
    rig.wait(2);
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(WaitingTaps, ADoubleTapTakesThePlaceOfBothItsTaps) {
    tap({5, 6});
    tap({7, 8});
    rig.wait(2);
    EXPECT_EQ(heard(), Lines{"tap #0 at (7, 8) x2"});
}

TEST_F(WaitingTaps, ATapElsewhereStartsTheWaitAgain) {
    tap({0, 0});
    // The first tap is dropped for good, and the wait runs from the end of this one: 0.25 s is too
    // early, 0.35 s is enough.
    tap({100, 0}, 0.2);
    rig.wait(0.25);
    EXPECT_EQ(heard(), Lines{});
    rig.wait(0.1);
    EXPECT_EQ(heard(), Lines{"tap #0 at (100, 0) x1"});
}

TEST_F(WaitingTaps, WithoutDoubleTapsThereIsNothingToWaitFor) {
    recognizer->setDoubleTapEnabled(false);
    tap({});
    tap({});
    EXPECT_EQ(heard(), (Lines{"tap #0 at (0, 0) x1", "tap #1 at (0, 0) x1"}));
}

TEST_F(WaitingTaps, WithoutSingleTapsOnlyDoublesAreReported) {
    recognizer->setTapEnabled(false);
    for (int taps = 0; taps < 3; ++taps) tap({});
    rig.wait(1);
    EXPECT_EQ(heard(), Lines{"tap #0 at (0, 0) x2"});
}

}  // namespace
}  // namespace vantoria::testing
