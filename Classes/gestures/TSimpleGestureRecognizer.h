// Turns the touches of at most two fingers into gestures.
//
// The first finger decides taps, long presses, pans and swipes; the second joins it for pinches and
// rotations.
#pragma once

#include <optional>

#include "gestures/TGestureRecognizer.h"

namespace vantoria {

class TSimpleGestureRecognizer final : public TGestureRecognizer {
public:
    ~TSimpleGestureRecognizer() override;

    bool init() override;

    /// Never claims the touch.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Finger {
        TouchId id;
        Vec2 startLocation;
        Vec2 currentLocation;
        double startTime;
        bool moved = false;
        bool tapCandidate = true;
    };

    static double getCurrentTime();
    static bool holds(const std::optional<Finger>& slot, const Touch& touch);

    void moveFirstFinger(Finger& finger, const Touch& touch);
    void followBothFingers(const Finger& first, const Finger& second);
    void finishLoneFinger(const Finger& finger, Vec2 endLocation);
    void decideTap(const Finger& finger, double endTime);

    /// Frees the touch's slot and ends the records that it was part of; false if it has none.
    bool letGo(const Touch& touch);

    template <auto Timer>
    void arm(float delay);
    void onLongPressActivate();
    void onTapActivate();

    std::optional<Finger> firstTouch;
    std::optional<Finger> secondTouch;

    /// The last tap, which the next may turn into a double tap.
    Ref<TGestureTap> pendingTap;
    double pendingTapEndTime = 0;
    bool tapTimerScheduled = false;
    bool longPressTimerScheduled = false;

    // Made once for a sequence of moves and updated in place.
    Ref<TGesturePan> currentPan;
    Ref<TGesturePinch> currentPinch;
    Ref<TGestureRotation> currentRotation;
};

}  // namespace vantoria
