// A window onto taller content: drags with inertia and bounce, and follows the mouse wheel.
#pragma once

#include "scene/Node.h"

namespace engine {

class ScrollView final : public Node {
public:
    /// Opens at the top of its content.
    ScrollView(Vec2 windowSize, double contentHeight);

    /// The parent of what scrolls. Its origin is the content's lower-left corner.
    Node& content() const { return scrolling; }

    /// The part of the content that the window shows.
    Rect visibleContent() const;
    bool windowContains(Vec2 world) const { return contentContains(world); }

    void setSwallowsTouches(bool swallows) { listen().touch.swallows = swallows; }

    /// Switching it off also ends a drag, and the coasting after one.
    void setTouchEnabled(bool on);

    /// Glides at a constant speed; 0 is the top and 100 the bottom.
    void scrollToPercent(double percent, double seconds);

private:
    struct Glide {
        double target;
        double secondsLeft;
    };

    bool answersAt(Vec2 world) const { return touchEnabled && isShown() && windowContains(world); }
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    bool turnWheel(Vec2 world, double notches);

    void update(double seconds) override;
    void coast(double seconds);

    void scrollTo(double distance);
    double withinRange(double distance) const;

    Node& scrolling;
    double range;
    double scrolled = 0;  // from the top; outside 0 to `range` while it bounces
    double velocity = 0;
    double draggedThisFrame = 0;
    bool touchEnabled = true;
    std::optional<TouchId> finger;
    std::optional<Glide> glide;
};

}  // namespace engine
