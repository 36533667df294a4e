/*
 * Checks what the recogniser keeps between gestures: its id counters, settings, timers and the
 * records it lends to a handler. The tests bring it into some state and then look at the counters,
 * at the scheduler or at who still owns a record, besides the reported lines.
 */
#include <limits>

#include "gestures/Gestures.h"

namespace vantoria::testing {
namespace {

using Recognizer = Gestures;

TEST_F(Recognizer, IdsCountForEachKindAndStartAgainAfterTheLargest) {
    recognizer->setGestureHandler(nullptr);
    TGestureTap record;
    // After 5 comes 6, while a negative id and the largest int are both followed by 0, so the
    // count does not overflow.
    for (const auto& [last, next] : {std::pair{5, 6}, {-7, 0}, {std::numeric_limits<int>::max(), 0}}) {
        record.setID(last);
        recognizer->fireTapEvent(&record);
        EXPECT_EQ(recognizer->getLastTapID(), last);
        EXPECT_EQ(recognizer->getNextTapID(), next);
        EXPECT_EQ(recognizer->getLastPanID(), -1);
    }
}

TEST_F(Recognizer, InitForgetsHandlerSettingsCountersAndFingers) {
    tap({});
    rig.wait(1);
    recognizer->setLongPressEnabled(false);
    down({}, 5);
    rig.wait(2);
    EXPECT_EQ(heard(), Lines{"tap #0 at (0, 0) x1"});

    recognizer->init();
    EXPECT_EQ(recognizer->getGestureHandler(), nullptr);
    EXPECT_EQ(recognizer->getLastTapID(), -1);
    recognizer->setGestureHandler(this);
    // Finger 5 was not lifted; were it still counted, this touch would be a second finger and
    // bring no press.
    tap({1, 1}, 1.5);
    EXPECT_EQ(heard(), Lines{"press #0 at (1, 1) for 1 s"});
}

TEST_F(Recognizer, ItsTimersDieWithIt) {
    tap({});
    // The tap leaves the wait for a second tap running, and this touch adds the wait for a press.
    down({});
    ASSERT_FALSE(director().scheduler().empty());
    recognizer.reset();
    EXPECT_TRUE(director().scheduler().empty());
}

TEST_F(Recognizer, ARecordOutlivesItsCallbackOnlyIfTheHandlerKeepsIt) {
    struct Keeper final : TGestureHandler {
        Ref<TGesture> kept;
        std::weak_ptr<TGesture> lent;

        bool onGesturePan(TGesturePan* pan) override {
            kept = pan->shared_from_this();
            return true;
        }
        bool onGestureSwipe(TGestureSwipe* swipe) override {
            lent = swipe->shared_from_this();
            return true;
        }
    } keeper;

    recognizer->setGestureHandler(&keeper);
    down({0, 0});
    move({30, 0});
    up();
    EXPECT_EQ(recognizer->getLastSwipeID(), 0);
    EXPECT_TRUE(keeper.lent.expired());
    // The handler is the only owner left, so the recogniser has let go of the record.
    ASSERT_EQ(keeper.kept.use_count(), 1);
    EXPECT_EQ(keeper.kept->getLocation(), (Vec2{30, 0}));
}

}  // namespace
}  // namespace vantoria::testing
