/*
 * Puts two fingers down, moves them and checks the pinches and rotations that follow. Reports
 * start once both fingers have moved, and are measured against the centre, distance and directions
 * that the fingers had when the second one came down. Pinch and rotation count their ids
 * separately.
 */
#include "gestures/Gestures.h"

namespace vantoria::testing {
namespace {

class TwoFingers : public Gestures {
protected:
    /// Puts two fingers down, 100 apart around (200, 0), and moves each once.
    void spreadTo(Vec2 first, Vec2 second) {
        down({150, 0}, 0);
        down({250, 0}, 1);
        move(first, 0);
        move(second, 1);
    }

    void cancelBoth() {
        cancel(0);
        cancel(1);
    }
};

TEST_F(TwoFingers, TheChangeOfDistanceDecidesBetweenPinchAndRotation) {
    // The fingers start 100 apart, so a distance of 150 is a scale of 1.5; their line keeps its
    // direction, so a rotation is by 0.
    const std::vector<std::pair<double, Lines>> byDistance{
        {105, {"rotation #0 at (200, 0) by 0"}},
        {150, {"pinch #0 at (200, 0) to 1.5", "rotation #1 at (200, 0) by 0"}},
        {200, {"pinch #1 at (200, 0) to 2"}},
        {50, {"pinch #2 at (200, 0) to 0.5"}},
    };
    for (const auto& [distance, expected] : byDistance) {
        spreadTo({200 - distance / 2, 0}, {200 + distance / 2, 0});
        EXPECT_EQ(heard(), expected) << distance;
        cancelBoth();
    }
}

TEST_F(TwoFingers, ARotationIsClockwiseAndFollowsTheFingerThatTurnedFurther) {
    recognizer->setPinchEnabled(false);
    // Around (200, 0) finger 0 turns by 90 degrees and finger 1 by 45, so 90 is reported. Turns
    // count from the start: back at (150, 0) finger 0 has turned by 0, and the 45 of finger 1 is
    // the larger.
    spreadTo({200, 50}, {250, -50});
    move({150, 0}, 0);
    move({150, -50}, 0);
    move({250, 50}, 1);
    EXPECT_EQ(heard(), (Lines{"rotation #0 at (200, 0) by 90", "rotation #0 at (200, 0) by 45",
                              "rotation #0 at (200, 0) by 45", "rotation #0 at (200, 0) by -45"}));
}

TEST_F(TwoFingers, APinchKeepsItsIdAndCentreUntilAFingerLifts) {
    recognizer->setRotationEnabled(false);
    // Finger 0 moves to where it already stands, and that counts as its move.
    spreadTo({150, 0}, {300, 0});
    move({450, 0}, 1);
    up(1);
    // The new pinch starts 200 apart around (250, 0), so the 400 that follow are a scale of 2.
    down({350, 0}, 1);
    move({550, 0}, 1);
    EXPECT_EQ(heard(), (Lines{"pinch #0 at (200, 0) to 1.5", "pinch #0 at (200, 0) to 3",
                              "pinch #1 at (250, 0) to 2"}));
}

TEST_F(TwoFingers, NothingIsReportedWhileOneOfThemStandsStill) {
    down({150, 0}, 0);
    down({250, 0}, 1);
    move({400, 90}, 1);
    up(0);
    up(1);
    rig.wait(2);
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(TwoFingers, AtOnePointTheyNeitherPinchNorRotate) {
    // A distance of 0 brings no report at the end, nor below at the start, where a scale would
    // have to be divided by it.
    spreadTo({200, 0}, {200, 0});
    cancelBoth();
    down({0, 0}, 0);
    down({0, 0}, 1);
    move({-50, 0}, 0);
    move({50, 0}, 1);
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(TwoFingers, AThirdIsLoggedAndIgnored) {
    spreadTo({100, 0}, {300, 0});
    down({0, 0}, 2);
    move({9, 9}, 2);
    up(2);
    cancel(2);
    move({400, 0}, 1);
    EXPECT_EQ(heard(), (Lines{"pinch #0 at (200, 0) to 2", "pinch #0 at (200, 0) to 3"}));

    const std::string ignored = ": More than 2 fingers are used - Ignored";
    EXPECT_EQ(rig.debugLines, (Lines{"TouchBegan" + ignored, "TouchMoved" + ignored, "TouchEnded" + ignored,
                                     "TouchCancelled" + ignored}));
}

}  // namespace
}  // namespace vantoria::testing
