// Timers, and when a node's time passes at all.

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Sets timers and actions, lets time pass in measured steps and checks the order in which
// callbacks were heard. Timers name a method of Alarms and an object, and that pair is also what
// identifies a timer when it is queued again or cancelled. Several tests stop one frame short of
// the due time and then take that frame, to show that nothing comes early. Others remove nodes or
// stop actions from inside a callback, while the work of that frame is still going on.
struct Alarms {
    std::function<void()> onFirst{}, onSecond{};

    void first() const { onFirst(); }
    void second() const { onSecond(); }
};

class Lifetime : public Stage {
protected:
    // The functions are looked up when an alarm goes off, so a test can replace them even after
    // this.
    Alarms alarms{note("first"), note("second")};

    /// Gives the node an action and a timer that are both heard after half a second.
    void keepBusy(Node& node) {
        node.run(sequence(delay(0.5), call(note("action"))));
        node.scheduleOnce<&Alarms::first>(alarms, 0.5);
    }
};

TEST_F(Lifetime, APendingOneShotIsNotQueuedTwice) {
    scene().scheduleOnce<&Alarms::first>(alarms, 0.5);
    wait(0.25);
    // The first request is still waiting, so this one is dropped and does not move the due time
    // either.
    scene().scheduleOnce<&Alarms::first>(alarms, 0.5);
    // Due at 0.75, as it is another method and so another timer.
    scene().scheduleOnce<&Alarms::second>(alarms, 0.5);
    // Stops at one frame before 0.5 seconds.
    wait(0.25 - kFrame);
    EXPECT_THAT(heard, IsEmpty());
    wait(kFrame);
    EXPECT_THAT(heard, ElementsAre("first"));
    wait(2);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(Lifetime, TimersDueInOneFrameRunEarliestFirst) {
    // Queued first but due later, so that the order of queueing would give the wrong result.
    scene().scheduleOnce<&Alarms::second>(alarms, 0.01);
    scene().scheduleOnce<&Alarms::first>(alarms, 0.005);
    wait(kFrame);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(Lifetime, ATimerMaySetItselfAgainAndCancelAnother) {
    Scheduler& timers = director().scheduler();
    alarms.onFirst = [&] {
        heard.emplace_back("again");
        // Both timers are due in this frame, and the second must still be stopped before its turn.
        timers.cancel<&Alarms::second>(alarms);
        // A timer set with no delay waits for the next frame. The limit keeps the test from
        // running forever if it ran again in the same one.
        if (heard.size() < 10) timers.once<&Alarms::first>(alarms, 0);
    };
    timers.once<&Alarms::first>(alarms, 0);
    timers.once<&Alarms::second>(alarms, 0);
    wait(2 * kFrame);
    EXPECT_THAT(heard, ElementsAre("again", "again"));
}

TEST_F(Lifetime, ANodesTimePassesOnlyWhileItIsInTheRunningScene) {
    const auto node = std::make_shared<Node>();
    // The node is in no scene yet, and its half second has not begun.
    keepBusy(*node);
    scene().addChild(node);
    wait(0.25);
    node->removeFromParent();
    wait(1);
    EXPECT_THAT(heard, IsEmpty());

    // A quarter of a second is left from before the removal. Being hidden does not stop a node's
    // time.
    scene().addChild(node).setVisible(false);
    wait(0.25);
    EXPECT_THAT(heard, ElementsAre("action", "first"));
}

TEST_F(Lifetime, TimeStandsStillInTheBackground) {
    keepBusy(scene());
    director().scheduler().once<&Alarms::second>(alarms, 0.5);
    wait(0.25);
    engine().enterBackground();
    // None of these 5 seconds count: a quarter has passed before them, and a quarter is still to
    // come.
    wait(5);
    engine().enterForeground();
    wait(0.25 - kFrame);
    EXPECT_THAT(heard, IsEmpty());
    wait(kFrame);
    // The node's action, its timer and the timer set on the scheduler itself.
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(Lifetime, ACallbackMayRemoveItsNodeWhoseOtherWorkDiesWithIt) {
    Node& node = add<Node>(scene(), {});
    // Does not keep the node alive, so it shows whether anything else still does.
    const std::weak_ptr<Node> watched = node.weak_from_this();
    // Started before the other work that is due at the same moment, so the removal comes first and
    // the rest must fall silent within that frame.
    node.run(sequence(delay(0.5), call([&] { node.removeFromParent(); })));
    keepBusy(node);
    wait(1);
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Lifetime, ANodeRemovedByAnothersCallbackIsSilentFromThenOn) {
    Node& left = add<Node>(scene(), {});
    Node& right = add<Node>(scene(), {});
    const auto removing = [this](Node& other) {
        return call([this, &other] {
            heard.emplace_back("removed the other");
            other.removeFromParent();
        });
    };
    left.run(removing(right));
    right.run(removing(left));
    wait(kFrame);
    // Both actions are due in this frame. Whichever runs first removes the node of the other, so
    // there is exactly one line.
    EXPECT_THAT(heard, ElementsAre("removed the other"));
}

TEST_F(Lifetime, ACallbackMayStopItsNodesActionsAndStartNewOnes) {
    Node& node = add<Node>(scene(), {});
    node.runForever(call([&] {
        // This also stops the repeating action that is running at this moment, which is why "new"
        // is heard once.
        node.stopAllActions();
        node.run(call(note("new")));
    }));
    // Waits behind the repeating action and is stopped before its turn.
    node.run(call(note("stopped")));
    wait(1);
    EXPECT_THAT(heard, ElementsAre("new"));
    EXPECT_TRUE(node.isIdle());
}

}  // namespace
}  // namespace vantoria::testing
