/*
 * Tracks fingers in two slots and fires gesture records as touches move and end. Moves fire pans,
 * or pinches and rotations once both fingers have moved; lifting a lone first finger decides
 * between a tap and a swipe. Two scheduler timers add what no touch event can report: a finger
 * held still, and a tap that no second tap followed. Each timer checks its flag and the stored
 * state when it runs, so clearing these is enough to silence it.
 */
#include "gestures/TSimpleGestureRecognizer.h"

#include <platform/Environment.h>
#include <scene/Director.h>

namespace vantoria {
namespace {

constexpr double kDoubleTapReach = 20;

template <typename Gesture>
Ref<Gesture> makeGesture(int id, Vec2 location) {
    auto gesture = std::make_shared<Gesture>();
    gesture->setID(id);
    gesture->setLocation(location);
    return gesture;
}

Ref<TGestureTap> makeTap(int id, Vec2 location, int clicks) {
    auto tap = makeGesture<TGestureTap>(id, location);
    tap->setNumClicks(clicks);
    return tap;
}

void logStrayTouch(const char* phase) {
    logDebug("%s: More than 2 fingers are used - Ignored", phase);
}

}  // namespace

TSimpleGestureRecognizer::~TSimpleGestureRecognizer() {
    director().scheduler().cancel<&TSimpleGestureRecognizer::onLongPressActivate>(*this);
    director().scheduler().cancel<&TSimpleGestureRecognizer::onTapActivate>(*this);
}

bool TSimpleGestureRecognizer::init() {
    firstTouch.reset();
    secondTouch.reset();
    pendingTap.reset();
    currentPan.reset();
    currentPinch.reset();
    currentRotation.reset();
    // The base restores the default settings and drops the handler, so both have to be set after
    // init, not before.
    return TGestureRecognizer::init();
}

double TSimpleGestureRecognizer::getCurrentTime() {
    return environment().now();
}

bool TSimpleGestureRecognizer::holds(const std::optional<Finger>& slot, const Touch& touch) {
    return slot && slot->id == touch.id;
}

// Cancelling first leaves at most one timer of each kind, counting from the latest call.
template <auto Timer>
void TSimpleGestureRecognizer::arm(float delay) {
    director().scheduler().cancel<Timer>(*this);
    director().scheduler().once<Timer>(*this, delay);
}

bool TSimpleGestureRecognizer::onTouchBegan(const Touch& touch) {
    const Finger finger{touch.id, touch.location, touch.location, getCurrentTime()};
    if (!firstTouch) {
        firstTouch = finger;
        longPressTimerScheduled = getLongPressEnabled() && !secondTouch;
        if (longPressTimerScheduled)
            arm<&TSimpleGestureRecognizer::onLongPressActivate>(getLongPressThreshold());
    } else if (!secondTouch) {
        secondTouch = finger;
    } else {
        logStrayTouch("TouchBegan");
    }
    return false;
}

void TSimpleGestureRecognizer::onTouchMoved(const Touch& touch) {
    if (holds(firstTouch, touch)) {
        moveFirstFinger(*firstTouch, touch);
    } else if (holds(secondTouch, touch)) {
        secondTouch->moved = true;
        secondTouch->currentLocation = touch.location;
    } else {
        return logStrayTouch("TouchMoved");
    }
    if (firstTouch && secondTouch && firstTouch->moved && secondTouch->moved) {
        followBothFingers(*firstTouch, *secondTouch);
    }
}

void TSimpleGestureRecognizer::moveFirstFinger(Finger& finger, const Touch& touch) {
    const Vec2 previousLocation = std::exchange(finger.currentLocation, touch.location);
    finger.moved = true;

    const Vec2 tolerance = getTapFingerMoveTolerance();
    // Each step is judged by itself, not the whole way: with a tolerance of 10, many steps of 8
    // keep the tap possible, while a single step of 11 rules it out until the finger lifts.
    const bool strayed = std::abs(touch.delta().x) > tolerance.x || std::abs(touch.delta().y) > tolerance.y;
    if (strayed && (getTapEnabled() || getDoubleTapEnabled())) finger.tapCandidate = false;

    if (!getPanEnabled() || secondTouch) return;
    // The record and its ID are made at the first move and reused, so a whole pan has one ID. It
    // goes on with the same record after a second finger has come and gone.
    if (!currentPan) currentPan = makeGesture<TGesturePan>(getNextPanID(), {});
    currentPan->setLocation(touch.location);
    currentPan->setTranslation(touch.location - previousLocation);
    firePanEvent(currentPan.get());
}

void TSimpleGestureRecognizer::followBothFingers(const Finger& first, const Finger& second) {
    const auto startSq = static_cast<float>((first.startLocation - second.startLocation).lengthSquared());
    const auto nowSq = static_cast<float>((first.currentLocation - second.currentLocation).lengthSquared());
    // Fingers on the same spot give no usable ratio, and zero would be a divisor below.
    if (startSq == 0 || nowSq == 0) return;

    // Fingers that go from 100 to 125 apart give 100 / 125 = 0.8, a change of 0.2. With the
    // default tolerances that is above 0.1 and below 0.5, so both a pinch with scale 1.25 and a
    // rotation are fired.
    const float change = std::abs(std::sqrt(startSq / nowSq) - 1);
    const Vec2 centre = midpoint(first.startLocation, second.startLocation);

    if (getPinchEnabled() && change > getPinchFingersDistanceChangeTolerance()) {
        if (!currentPinch) currentPinch = makeGesture<TGesturePinch>(getNextPinchID(), centre);
        currentPinch->setScale(std::sqrt(nowSq / startSq));
        firePinchEvent(currentPinch.get());
    }

    if (getRotationEnabled() && change < getRotationFingersDistanceChangeTolerance()) {
        const double angle1 = signedAngle(first.currentLocation - centre, first.startLocation - centre);
        const double angle2 = signedAngle(second.currentLocation - centre, second.startLocation - centre);
        // Both fingers are measured around the starting centre and the one that turned further
        // gives the rotation, so turning one finger around a nearly still one counts too.
        const double angle = std::abs(angle1) > std::abs(angle2) ? angle1 : angle2;
        if (!currentRotation) currentRotation = makeGesture<TGestureRotation>(getNextRotationID(), centre);
        currentRotation->setRotation(static_cast<float>(angle * kDegreesPerRadian));
        fireRotationEvent(currentRotation.get());
    }
}

void TSimpleGestureRecognizer::onTouchEnded(const Touch& touch) {
    // This has to come before letGo, which empties the slot that the finger is read from.
    if (holds(firstTouch, touch) && !secondTouch) finishLoneFinger(*firstTouch, touch.location);
    if (!letGo(touch)) logStrayTouch("TouchEnded");
}

void TSimpleGestureRecognizer::onTouchCancelled(const Touch& touch) {
    if (!letGo(touch)) logStrayTouch("TouchCancelled");
}

bool TSimpleGestureRecognizer::letGo(const Touch& touch) {
    if (holds(firstTouch, touch)) {
        firstTouch.reset();
        currentPan.reset();
    } else if (holds(secondTouch, touch)) {
        secondTouch.reset();
    } else {
        return false;
    }
    // Either finger's leaving ends the pair, so the next pinch or rotation gets a new record.
    currentPinch.reset();
    currentRotation.reset();
    return true;
}

void TSimpleGestureRecognizer::finishLoneFinger(const Finger& finger, Vec2 endLocation) {
    longPressTimerScheduled = false;
    const double endTime = getCurrentTime();
    // A candidate that lasted too long ends in decideTap and is not tried as a swipe.
    if ((getTapEnabled() || getDoubleTapEnabled()) && finger.tapCandidate) return decideTap(finger, endTime);

    const auto duration = static_cast<float>(endTime - finger.startTime);
    if (!getSwipeEnabled() || duration >= getSwipeThreshold()) return;
    const auto swipe = makeGesture<TGestureSwipe>(getNextSwipeID(), finger.startLocation);
    swipe->setEndLocation(endLocation);
    swipe->setDuration(duration);
    fireSwipeEvent(swipe.get());
}

void TSimpleGestureRecognizer::decideTap(const Finger& finger, double endTime) {
    // Taking the pending tap out first means that a double tap uses it up: a third quick tap
    // starts a new pair.
    const Ref<TGestureTap> previous = std::exchange(pendingTap, nullptr);
    if (endTime - finger.startTime >= getTapThreshold()) return;

    const Ref<TGestureTap> tap = makeTap(getNextTapID(), finger.startLocation, 1);
    // With the defaults, a tap that ended at 5.0 s and one that starts at 5.2 s, less than 20
    // units away, make a double tap, as 0.2 is below 0.3.
    const bool isDouble = getDoubleTapEnabled() && previous &&
                          finger.startTime - pendingTapEndTime < getDoubleTapInterval() &&
                          (previous->getLocation() - finger.startLocation).length() < kDoubleTapReach;
    const bool heldBack = getDoubleTapEnabled() && getTapRequiresDoubleTapRecognitionToFail();

    if (getTapEnabled() && !heldBack) {
        tapTimerScheduled = false;
        fireTapEvent(tap.get());
    } else if (getTapEnabled() && !isDouble) {
        tapTimerScheduled = true;
        arm<&TSimpleGestureRecognizer::onTapActivate>(getDoubleTapInterval());
    }

    if (isDouble) {
        // The first tap's timer may still be armed; the cleared flag keeps it from firing a single
        // tap.
        tapTimerScheduled = false;
        fireTapEvent(makeTap(getNextTapID(), tap->getLocation(), 2).get());
    } else if (getDoubleTapEnabled()) {
        pendingTap = tap;
        pendingTapEndTime = endTime;
    }
}

void TSimpleGestureRecognizer::onLongPressActivate() {
    // Any move at all prevents the long press, even one within the tap tolerance.
    if (!longPressTimerScheduled || !firstTouch || firstTouch->moved) return;
    const auto press = makeGesture<TGestureLongPress>(getNextLongPressID(), firstTouch->startLocation);
    press->setThreshold(getLongPressThreshold());
    fireLongPressEvent(press.get());
}

void TSimpleGestureRecognizer::onTapActivate() {
    if (tapTimerScheduled && pendingTap) fireTapEvent(pendingTap.get());
}

}  // namespace vantoria
