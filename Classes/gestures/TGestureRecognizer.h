// What every gesture recogniser has: its settings, its counters and its handler.
#pragma once

#include <input/Listeners.h>

#include <limits>

#include "gestures/TGesture.h"

namespace vantoria {

class TGestureRecognizer : Pinned {
public:
    virtual ~TGestureRecognizer() = default;

    /// Restores every default and forgets the handler.
    virtual bool init();

    // The client feeds the touches that it wants recognised, and ends or cancels each that it began.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) = 0;
    virtual void onTouchEnded(const Touch& touch) = 0;
    virtual void onTouchCancelled(const Touch& touch) = 0;

    TGestureHandler* getGestureHandler() const { return gestureHandler; }
    void setGestureHandler(TGestureHandler* handler) { gestureHandler = handler; }

    bool getTapEnabled() const { return options.tapEnabled; }
    void setTapEnabled(bool on) { options.tapEnabled = on; }
    bool getDoubleTapEnabled() const { return options.doubleTapEnabled; }
    void setDoubleTapEnabled(bool on) { options.doubleTapEnabled = on; }
    bool getLongPressEnabled() const { return options.longPressEnabled; }
    void setLongPressEnabled(bool on) { options.longPressEnabled = on; }
    bool getPanEnabled() const { return options.panEnabled; }
    void setPanEnabled(bool on) { options.panEnabled = on; }
    bool getPinchEnabled() const { return options.pinchEnabled; }
    void setPinchEnabled(bool on) { options.pinchEnabled = on; }
    bool getRotationEnabled() const { return options.rotationEnabled; }
    void setRotationEnabled(bool on) { options.rotationEnabled = on; }
    bool getSwipeEnabled() const { return options.swipeEnabled; }
    void setSwipeEnabled(bool on) { options.swipeEnabled = on; }

    /// The largest step of one move, on each axis, that can still be part of a tap.
    const Vec2& getTapFingerMoveTolerance() const { return options.tapFingerMoveTolerance; }
    void setTapFingerMoveTolerance(const Vec2& step) { options.tapFingerMoveTolerance = step; }

    /// A tap lasts less than this.
    float getTapThreshold() const { return options.tapThreshold; }
    void setTapThreshold(float seconds) { options.tapThreshold = seconds; }

    /// A second tap starts less than this after the first has ended.
    float getDoubleTapInterval() const { return options.doubleTapInterval; }
    void setDoubleTapInterval(float seconds) { options.doubleTapInterval = seconds; }

    float getLongPressThreshold() const { return options.longPressThreshold; }
    void setLongPressThreshold(float seconds) { options.longPressThreshold = seconds; }

    /// Whether a tap is held back until it can no longer become a double tap.
    bool getTapRequiresDoubleTapRecognitionToFail() const { return options.tapWaitsForDoubleTap; }
    void setTapRequiresDoubleTapRecognitionToFail(bool on) { options.tapWaitsForDoubleTap = on; }

    /// Rotations are reported while the fingers' distance has changed by less than this share.
    float getRotationFingersDistanceChangeTolerance() const { return options.rotationTolerance; }
    void setRotationFingersDistanceChangeTolerance(float share) { options.rotationTolerance = share; }

    /// Pinches are reported while it has changed by more than this share.
    float getPinchFingersDistanceChangeTolerance() const { return options.pinchTolerance; }
    void setPinchFingersDistanceChangeTolerance(float share) { options.pinchTolerance = share; }

    /// A swipe lasts less than this.
    float getSwipeThreshold() const { return options.swipeThreshold; }
    void setSwipeThreshold(float seconds) { options.swipeThreshold = seconds; }

    // The ID of the record of each kind that was fired last; -1 before the first.
    int getLastTapID() const { return lastIDs.tap; }
    int getLastLongPressID() const { return lastIDs.longPress; }
    int getLastPanID() const { return lastIDs.pan; }
    int getLastPinchID() const { return lastIDs.pinch; }
    int getLastRotationID() const { return lastIDs.rotation; }
    int getLastSwipeID() const { return lastIDs.swipe; }

    int getNextTapID() const { return after(lastIDs.tap); }
    int getNextLongPressID() const { return after(lastIDs.longPress); }
    int getNextPanID() const { return after(lastIDs.pan); }
    int getNextPinchID() const { return after(lastIDs.pinch); }
    int getNextRotationID() const { return after(lastIDs.rotation); }
    int getNextSwipeID() const { return after(lastIDs.swipe); }

    void fireTapEvent(TGestureTap* tap);
    void fireLongPressEvent(TGestureLongPress* press);
    void firePanEvent(TGesturePan* pan);
    void firePinchEvent(TGesturePinch* pinch);
    void fireRotationEvent(TGestureRotation* rotation);
    void fireSwipeEvent(TGestureSwipe* swipe);

private:
    struct Options {
        bool tapEnabled = true;
        bool doubleTapEnabled = true;
        bool longPressEnabled = true;
        bool panEnabled = true;
        bool pinchEnabled = true;
        bool rotationEnabled = true;
        bool swipeEnabled = true;
        Vec2 tapFingerMoveTolerance{10, 10};
        float tapThreshold = 1;
        float doubleTapInterval = 0.3F;
        float longPressThreshold = 1;
        bool tapWaitsForDoubleTap = true;
        float rotationTolerance = 0.5F;
        float pinchTolerance = 0.1F;
        float swipeThreshold = 0.3F;
    };

    struct LastIDs {
        int tap = -1, longPress = -1, pan = -1, pinch = -1, rotation = -1, swipe = -1;
    };

    static int after(int id) { return id < 0 || id == std::numeric_limits<int>::max() ? 0 : id + 1; }

    template <typename Gesture>
    void fire(Gesture* gesture, int& lastID, bool (TGestureHandler::*callback)(Gesture*));

    Options options;
    LastIDs lastIDs;
    TGestureHandler* gestureHandler = nullptr;
};

}  // namespace vantoria
