/*
 * Hands gesture records to the one handler, if there is one, and keeps the last ID of each kind.
 * The public fire methods differ only in the counter and the callback that they pass to fire.
 */
#include "gestures/TGestureRecognizer.h"

namespace vantoria {

bool TGestureRecognizer::init() {
    gestureHandler = nullptr;
    options = {};
    lastIDs = {};
    return true;
}

// The ID is stored before the callback, so a handler that asks for the next ID already gets the
// one after this record. It is stored without a handler too.
template <typename Gesture>
void TGestureRecognizer::fire(Gesture* gesture, int& lastID, bool (TGestureHandler::*callback)(Gesture*)) {
    lastID = gesture->getID();
    if (gestureHandler) (gestureHandler->*callback)(gesture);
}

void TGestureRecognizer::fireTapEvent(TGestureTap* tap) {
    fire(tap, lastIDs.tap, &TGestureHandler::onGestureTap);
}

void TGestureRecognizer::fireLongPressEvent(TGestureLongPress* press) {
    fire(press, lastIDs.longPress, &TGestureHandler::onGestureLongPress);
}

void TGestureRecognizer::firePanEvent(TGesturePan* pan) {
    fire(pan, lastIDs.pan, &TGestureHandler::onGesturePan);
}

void TGestureRecognizer::firePinchEvent(TGesturePinch* pinch) {
    fire(pinch, lastIDs.pinch, &TGestureHandler::onGesturePinch);
}

void TGestureRecognizer::fireRotationEvent(TGestureRotation* rotation) {
    fire(rotation, lastIDs.rotation, &TGestureHandler::onGestureRotation);
}

void TGestureRecognizer::fireSwipeEvent(TGestureSwipe* swipe) {
    fire(swipe, lastIDs.swipe, &TGestureHandler::onGestureSwipe);
}

}  // namespace vantoria
