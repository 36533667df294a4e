// How actions move a node through time.

#include "Stage.h"

namespace vantoria::testing {
namespace {

// The tests count on the node starting at (0, 0) with a scale of 1 and no rotation.
class Actions : public Stage {
protected:
    Node& node = add<Node>(scene(), {0, 0});
};

TEST_F(Actions, EasesFollowTheirCurvesAndEndOnTheMark) {
    struct Case {
        Action action;
        double afterAQuarter;
        double afterThreeQuarters;
    };
    const Action move = engine::moveTo(1, {64, 0});
    // Over 64 units the values can be worked out. easeIn(3) gives 64 * 0.25^3 = 1 and 64 * 0.75^3
    // = 27; easeOut(2) takes the square root, 64 * 0.5 = 32. easeInOut(2) gives 8 and 56, the same
    // distance from either end. The elastic curve overshoots, hence 75.31.
    for (const Case& given :
         {Case{move, 16, 48}, Case{easeIn(3, move), 1, 27}, Case{easeOut(2, move), 32, 55.43},
          Case{easeInOut(2, move), 8, 56}, Case{easeElasticOut(0.5, move), 75.31, 64.35}}) {
        // Each case starts from 0 again, as the one before ended at 64.
        node.setPosition({0, 0});
        node.run(given.action);
        wait(0.25);
        EXPECT_NEAR(node.position().x, given.afterAQuarter, 0.01);
        wait(0.5);
        EXPECT_NEAR(node.position().x, given.afterThreeQuarters, 0.01);
        wait(0.25);
        EXPECT_THAT(node.position(), IsAt(Vec2{64, 0}));
        EXPECT_TRUE(node.isIdle());
    }
}

TEST_F(Actions, TheyRunSideBySideAndAreCountedOneByOne) {
    node.run(sequence(delay(0.25), moveBy(0.25, {10, 0})));
    node.run(together(scaleTo(0.5, {3, 5}), rotateBy(1, 40)));
    node.runForever(sequence(delay(0.1), delay(0.1)));
    // A sequence or a group counts as one action, however many steps it has. One frame before the
    // half second, all three still run.
    wait(0.5 - kFrame);
    EXPECT_EQ(node.runningActionCount(), 3U);

    wait(kFrame);
    // The sequence is over. The group goes on because its rotation lasts a second, of which half
    // is done: 20 of 40 degrees.
    EXPECT_EQ(node.runningActionCount(), 2U);
    EXPECT_THAT(node.position(), IsAt(Vec2{10, 0}));
    EXPECT_THAT(node.scale(), IsAt(Vec2{3, 5}));
    EXPECT_NEAR(node.rotation(), 20, 1e-6);

    wait(0.5);
    EXPECT_EQ(node.runningActionCount(), 1U);
}

TEST_F(Actions, EachStepReadsItsStartValuesWhenItBegins) {
    node.run(sequence(delay(1), together(engine::moveTo(1, {100, 0}), scaleTo(1, {1, 1}))));
    wait(0.5);
    node.setPosition({300, 0});
    node.setScale(3);
    // Now 1.5 s in, the second step is half done: from 300 to 100 gives 200, and from 3 to 1 gives
    // 2. Had the start been read at run(), x would be 50.
    wait(1);
    EXPECT_THAT(node.position(), IsAt(Vec2{200, 0}));
    EXPECT_THAT(node.scale(), IsAt(Vec2{2, 2}));
}

TEST_F(Actions, OfTwoScalesTheLaterOneDecides) {
    node.run(scaleTo(1, {9, 9}));
    // Both actions set the scale outright and end together, so the result shows whose value is
    // written last.
    node.run(scaleTo(1, {0, 0}));
    wait(1);
    EXPECT_EQ(node.scale(), (Vec2{0, 0}));
}

TEST_F(Actions, OverlappingHopsAndMovesAddUp) {
    node.run(jump(1, 40));
    wait(0.5);
    EXPECT_THAT(node.position(), IsAt(Vec2{0, 40}));

    node.run(jump(1, 40));
    node.run(moveBy(1, {100, 0}));
    wait(0.25);
    // The first hop is at three quarters and the second at one quarter. Both are then 30 high,
    // which adds up to 60, while the move has covered 25 of 100.
    EXPECT_THAT(node.position(), IsAt(Vec2{25, 60}));
    wait(0.75);
    EXPECT_THAT(node.position(), IsAt(Vec2{100, 0}));
}

TEST_F(Actions, RotatingToAnAngleTakesTheShortWayRound) {
    node.setRotation(10);
    // Going up from 10 to 330 would be 320 degrees, going down only 40. Half of that leads to 10 -
    // 20 = -10.
    node.run(rotateTo(1, 330));
    wait(0.5);
    EXPECT_NEAR(node.rotation(), -10, 1e-6);
}

TEST_F(Actions, AStepOfNoDurationCompletesAtTheNextTick) {
    node.run(sequence(scaleTo(0, {2, 2}), call(note("done"))));
    // run() changes nothing by itself. The next tick then completes both the scaling and the call.
    EXPECT_EQ(node.scale(), (Vec2{1, 1}));
    EXPECT_FALSE(node.isIdle());

    wait(kFrame);
    EXPECT_EQ(node.scale(), (Vec2{2, 2}));
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_TRUE(node.isIdle());
}

TEST_F(Actions, OneLongFrameSkipsNoStepOfASequence) {
    node.run(sequence(engine::moveTo(0.01, {5, 0}), call(note("first")), moveBy(0.01, {0, 7}),
                      call(note("second"))));
    // A single step of 0.1 s covers both moves of 0.01 s. The first must still reach x = 5 before
    // the second adds its 7.
    engine().advance(0.1);
    EXPECT_THAT(node.position(), IsAt(Vec2{5, 7}));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(Actions, AnEndlessLoopKeepsTimeUntilItIsStopped) {
    node.runForever(sequence(delay(0.07), call(note("lap"))));
    // 7 s hold 100 laps of 0.07 s. When a lap ends between two frames, the rest of the time must
    // count for the next, or laps would be lost.
    wait(7);
    EXPECT_EQ(takeHeard().size(), 100U);

    // The earlier laps have been taken out of `heard`, so anything in it now would have come after
    // the stop.
    node.stopAllActions();
    wait(1);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace vantoria::testing
