// The records of recognised gestures, and the interface that receives them.
#pragma once

#include "Prelude.h"

namespace vantoria {

/// A record is lent for the length of a callback; `shared_from_this` keeps it longer.
class TGesture : public std::enable_shared_from_this<TGesture> {
public:
    virtual ~TGesture() = default;

    /// Counted for each kind on its own.
    int getID() const { return ID; }
    void setID(int value) { ID = value; }

    /// In world coordinates.
    const Vec2& getLocation() const { return location; }
    void setLocation(const Vec2& value) { location = value; }

private:
    int ID = 0;
    Vec2 location;
};

class TGestureTap final : public TGesture {
public:
    int getNumClicks() const { return numClicks; }
    void setNumClicks(int value) { numClicks = value; }

private:
    int numClicks = 0;
};

class TGestureLongPress final : public TGesture {
public:
    float getThreshold() const { return threshold; }
    void setThreshold(float seconds) { threshold = seconds; }

private:
    float threshold = 0;
};

class TGesturePan final : public TGesture {
public:
    /// The step of the latest move, not the way from the start.
    const Vec2& getTranslation() const { return translation; }
    void setTranslation(const Vec2& value) { translation = value; }

private:
    Vec2 translation;
};

class TGesturePinch final : public TGesture {
public:
    /// The fingers' distance now over their distance at the start.
    float getScale() const { return scale; }
    void setScale(float value) { scale = value; }

private:
    float scale = 0;
};

class TGestureRotation final : public TGesture {
public:
    /// Degrees since the start, clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

private:
    float rotation = 0;
};

class TGestureSwipe final : public TGesture {
public:
    const Vec2& getEndLocation() const { return endLocation; }
    void setEndLocation(const Vec2& value) { endLocation = value; }
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }

private:
    Vec2 endLocation;
    float duration = 0;
};

/// The answers are not used.
class TGestureHandler {
public:
    virtual bool onGestureTap(TGestureTap* /*tap*/) { return false; }
    virtual bool onGestureLongPress(TGestureLongPress* /*press*/) { return false; }
    virtual bool onGesturePan(TGesturePan* /*pan*/) { return false; }
    virtual bool onGesturePinch(TGesturePinch* /*pinch*/) { return false; }
    virtual bool onGestureRotation(TGestureRotation* /*rotation*/) { return false; }
    virtual bool onGestureSwipe(TGestureSwipe* /*swipe*/) { return false; }

protected:
    ~TGestureHandler() = default;
};

}  // namespace vantoria
