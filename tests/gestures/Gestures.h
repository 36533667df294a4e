// A recogniser with its default settings, fingers to feed it, and a line of text for all that it reports.
#pragma once

#include <gestures/TSimpleGestureRecognizer.h>
#include <gtest/gtest.h>

#include <map>

#include "support/Rig.h"

namespace vantoria::testing {

using Lines = std::vector<std::string>;

// Stands on both sides of the recogniser: down, move, up and cancel turn points into touch events,
// and the gesture callbacks turn reports into lines of text that heard() hands over and clears. A
// test feeds fingers, lets time pass through the rig and compares whole lists, so a report too
// many fails it as surely as one too few.
class Gestures : public ::testing::Test, protected TGestureHandler {
protected:
    Gestures() {
        rig.startEmpty();
        recognizer->init();
        // Comes after init(), which clears the handler.
        recognizer->setGestureHandler(this);
    }

    void down(Vec2 point, TouchId finger = 0) {
        places[finger] = point;
        EXPECT_FALSE(recognizer->onTouchBegan(touchOf(finger))) << "a touch is never claimed";
    }

    void move(Vec2 point, TouchId finger = 0) {
        // The stored place goes out as the previous one while the new one takes its place, so a
        // move from (1, 2) to (31, 0) carries both ends of the step.
        recognizer->onTouchMoved({finger, point, std::exchange(places[finger], point)});
    }

    void up(TouchId finger = 0) { recognizer->onTouchEnded(touchOf(finger)); }
    void cancel(TouchId finger = 0) { recognizer->onTouchCancelled(touchOf(finger)); }

    void tap(Vec2 point, double seconds = 0.1) {
        down(point);
        rig.wait(seconds);
        up();
    }

    /// What was reported since the last call.
    Lines heard() { return std::exchange(lines, {}); }

    Rig rig;
    // Declared after the rig and so destroyed before it; the optional lets a test end it earlier
    // with reset().
    std::optional<TSimpleGestureRecognizer> recognizer{std::in_place};

private:
    Touch touchOf(TouchId finger) { return {finger, places[finger], places[finger]}; }
    static std::string text(Vec2 point) { return ::testing::PrintToString(point); }

    bool note(const char* kind, const TGesture* gesture, const std::string& detail) {
        lines.push_back(format("%s #%d at ", kind, gesture->getID()) + text(gesture->getLocation()) + detail);
        return false;
    }

    bool onGestureTap(TGestureTap* tap) override {
        return note("tap", tap, format(" x%d", tap->getNumClicks()));
    }

    bool onGestureLongPress(TGestureLongPress* press) override {
        return note("press", press, format(" for %g s", double{press->getThreshold()}));
    }

    bool onGesturePan(TGesturePan* pan) override {
        return note("pan", pan, " by " + text(pan->getTranslation()));
    }

    bool onGesturePinch(TGesturePinch* pinch) override {
        return note("pinch", pinch, format(" to %g", double{pinch->getScale()}));
    }

    bool onGestureRotation(TGestureRotation* turn) override {
        return note("rotation", turn, format(" by %g", double{turn->getRotation()}));
    }

    bool onGestureSwipe(TGestureSwipe* swipe) override {
        return note(
            "swipe", swipe,
            " to " + text(swipe->getEndLocation()) + format(" in %g s", double{swipe->getDuration()}));
    }

    std::map<TouchId, Vec2> places;
    Lines lines;
};

}  // namespace vantoria::testing
