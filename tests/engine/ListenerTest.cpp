// Who hears a touch, and in what order.

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Puts listeners with names into a scene, sends touches and checks who heard them and in what
// order. A listener can take single touches, where its answer decides whether it hears the rest of
// the touch, or batches, which hold the touches that nobody swallowed. Each finger is followed
// from its press to its release, so the tests also cover fingers that go down twice, that start
// while input is off, or whose listener goes away.
class Listening : public Stage {
protected:
    enum class Answer { Declines, Follows, Swallows };

    Node& addListener(Node& parent, const std::string& name, Answer answer) {
        Node& node = add<Node>(parent, {});
        // Captures the name and the answer by value, as the listener outlives this call.
        const auto began = [this, name, answer](const Touch&) {
            heard.push_back(name);
            return answer != Answer::Declines;
        };
        // One that declines is marked as swallowing too, but that has no effect on a touch it did
        // not accept: those behind it are still asked.
        node.listen().touch = {.began = began,
                               .moved = note(name + " moved"),
                               .ended = note(name + " ended"),
                               .cancelled = note(name + " cancelled"),
                               .swallows = answer != Answer::Follows};
        return node;
    }

    void addBatchListener() {
        add<Node>(scene(), {}).listen().touches = {.began = note("batch"), .ended = note("batch ended")};
    }
};

TEST_F(Listening, ListenersAreAskedFrontToBackVisibleOrNotAndBatchListenersLast) {
    addListener(scene(), "raised", Answer::Declines).setZ(1);
    Node& parent = addListener(scene(), "parent", Answer::Declines);
    addListener(scene(), "hidden", Answer::Declines).setVisible(false);
    addListener(parent, "child", Answer::Declines);
    addBatchListener();
    tap(kMiddle);
    // Raised has the highest z. Hidden was added after parent and so lies in front of it, and a
    // child lies in front of its parent.
    EXPECT_THAT(heard, ElementsAre("raised", "hidden", "child", "parent", "batch", "batch ended"));
}

TEST_F(Listening, ASwallowedTouchReachesNobodyBehindAndNoBatchListener) {
    addListener(scene(), "behind", Answer::Follows);
    addListener(scene(), "greedy", Answer::Swallows);
    // Accepts the touch without swallowing it, so the greedy one behind it is asked as well.
    addListener(scene(), "front", Answer::Follows);
    addBatchListener();
    drag({{10, 10}, {20, 20}});
    EXPECT_THAT(heard,
                ElementsAre("front", "greedy", "front moved", "greedy moved", "front ended", "greedy ended"));
}

TEST_F(Listening, ABatchHoldsTheFingersNobodySwallowedEachWithItsOwnPast) {
    Touches batch;
    // Each move replaces the batch, so the last one is what gets checked.
    scene().listen().touches = {.began = note("began"), .moved = [&](const Touches& all) { batch = all; }};
    // Swallows finger 2 alone, which must then be missing from the batch.
    scene().listen().touch = {.began = [](const Touch& touch) { return touch.id == 2; }, .swallows = true};
    input().touchesBegan({{1, {10, 10}}, {2, {20, 20}}, {3, {30, 30}}});
    // Moves finger 1 by itself, so its next step is counted from (11, 11): to (15, 11) that is (4,
    // 0), not the (5, 1) from where it went down.
    moveTo({11, 11}, 1);
    input().touchesMoved({{1, {15, 11}}, {2, {0, 0}}, {3, {30, 37}}});

    EXPECT_THAT(heard, ElementsAre("began"));
    ASSERT_EQ(batch.size(), 2U);
    EXPECT_EQ(batch[0].delta(), (Vec2{4, 0}));
    EXPECT_EQ(batch[1].delta(), (Vec2{0, 7}));
}

TEST_F(Listening, AFingerThatGoesDownTwiceIsCancelledInBetween) {
    addListener(scene(), "button", Answer::Follows);
    press(kMiddle);
    // The finger is still down when the tap presses it again, so the first touch is cancelled
    // before the second begins.
    tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("button", "button cancelled", "button", "button ended"));
}

TEST_F(Listening, AListenerMayRemoveItsOwnNode) {
    addBatchListener();
    Node& node = addListener(scene(), "gone", Answer::Follows);
    // Replaces the function that would have noted the name, so "gone" is not expected below.
    node.listen().touch.began = [&](const Touch&) {
        node.removeFromParent();
        // The touch is accepted, but its node has left the scene, so no end is reported to it. The
        // batch listener hears the touch as usual.
        return true;
    };
    tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("batch", "batch ended"));
}

TEST_F(Listening, ATouchThatBeganWhileInputWasOffIsNeverHeard) {
    addListener(scene(), "button", Answer::Follows);
    addBatchListener();
    input().setEnabled(false);
    press(kMiddle);
    input().setEnabled(true);
    // Input is on again, but the press was not heard, so its release must not be heard either.
    release(kMiddle);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace vantoria::testing
