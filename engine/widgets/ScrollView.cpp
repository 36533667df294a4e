/*
 * Moves a content node behind a clipped window by a single number, the distance scrolled from the
 * top, which scrollTo turns into the node's position. A drag moves the content at once and sums
 * its steps, while the wheel and scrollToPercent only set a glide. Each frame, update follows the
 * glide if there is one, else measures the speed of the finger that is down, else lets the content
 * coast at that speed until it rests within range.
 */
#include "widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kUnitsPerNotch = 110;
constexpr double kWheelGlideSeconds = 0.12;
constexpr double kDragBeyondEnd = 0.4;  // how much of the finger's way the content follows there
constexpr double kRestingSpeed = 5;

// Rates of exponential decay, per second.
constexpr double kFingerMemory = 20;
constexpr double kFriction = 3;
constexpr double kFrictionBeyondEnd = 25;
constexpr double kSpring = 12;

double remainingAfter(double seconds, double rate) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView(Vec2 windowSize, double contentHeight)
    : scrolling(addChild(std::make_shared<Node>())), range(std::max(0.0, contentHeight - windowSize.y)) {
    setContentSize(windowSize);
    clipChildren();
    scrollTo(0);
    requestUpdates();

    const auto letGo = [this](const Touch& touch) {
        if (finger == touch.id) finger.reset();
    };
    listen().touch = {.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { drag(touch); },
                      .ended = letGo,
                      .cancelled = letGo,
                      .swallows = true};
    listen().wheel = [this](Vec2 world, double notches) { return turnWheel(world, notches); };
}

Rect ScrollView::visibleContent() const {
    return {-scrolling.position(), contentSize() - scrolling.position()};
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled = on;
    if (on) return;
    finger.reset();
    velocity = 0;
}

void ScrollView::scrollToPercent(double percent, double seconds) {
    glide = {range * percent / 100, seconds};
}

bool ScrollView::grab(const Touch& touch) {
    if (finger || !answersAt(touch.location)) return false;
    finger = touch.id;
    glide.reset();
    velocity = draggedThisFrame = 0;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    const auto from = toLocal(touch.previousLocation);
    const auto to = toLocal(touch.location);
    if (finger != touch.id || !from || !to) return;
    // Judged before the step, so the one that crosses an end still counts in full; past it a move
    // of 50 shifts the content by 20.
    const double step = (to->y - from->y) * (scrolled == withinRange(scrolled) ? 1 : kDragBeyondEnd);
    draggedThisFrame += step;
    scrollTo(scrolled + step);
}

bool ScrollView::turnWheel(Vec2 world, double notches) {
    if (!answersAt(world)) return false;
    // Adds to the target still ahead, so that quick notches are not lost: two of -1 from the top
    // aim at 110, then 220.
    glide = {withinRange((glide ? glide->target : scrolled) - notches * kUnitsPerNotch), kWheelGlideSeconds};
    return true;
}

void ScrollView::update(double seconds) {
    if (seconds <= 0) return;
    if (glide) {
        velocity = 0;
        // Taking the frame's share of the time left keeps the speed even: with 0.3 s to go, frames
        // of 0.1 s cover a third, a half, then all of the rest. The cap at 1 also serves a glide
        // of 0 seconds.
        scrollTo(std::lerp(scrolled, glide->target, seconds / std::max(seconds, glide->secondsLeft)));
        glide->secondsLeft -= seconds;
        if (glide->secondsLeft < kTimeTolerance) glide.reset();
    } else if (finger) {
        const double fingerSpeed = std::exchange(draggedThisFrame, 0) / seconds;
        // A finger that rests before it lifts wears the speed down, so the content does not fly
        // off.
        velocity = std::lerp(fingerSpeed, velocity, remainingAfter(seconds, kFingerMemory));
    } else {
        coast(seconds);
    }
}

void ScrollView::coast(double seconds) {
    const double reached = scrolled + velocity * seconds;
    const double overshoot = reached - withinRange(reached);
    velocity *= remainingAfter(seconds, overshoot == 0 ? kFriction : kFrictionBeyondEnd);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;

    const bool settled = velocity == 0 && std::abs(overshoot) < 0.1;
    scrollTo(withinRange(reached) + (settled ? 0 : overshoot * remainingAfter(seconds, kSpring)));
}

void ScrollView::scrollTo(double distance) {
    scrolled = distance;
    // With 400 of window and 1000 of content, range is 600: y is -600 at the top and 0 at the
    // bottom.
    scrolling.setPosition({0, scrolled - range});
}

double ScrollView::withinRange(double distance) const {
    return std::clamp(distance, 0.0, range);
}

}  // namespace engine
