/*
 * Lets fingers select, move, resize, turn and delete the items on a canvas, one selected item at a
 * time. A touch is meant to go through tryPickUp, then touchFrame, then drag while something is
 * held, and finally letGo. tryPickUp notes which item was framed before it selects another, and
 * touchFrame relies on that note. The items are children of the canvas and the list here holds
 * plain pointers, so a deletion has to leave both.
 */
#include "canvas/PlacedItems.h"

#include <platform/Environment.h>

#include <algorithm>

namespace vantoria {
namespace {

constexpr Rect kLandingArea{{350, 181}, {841, 440}};

Vec2 randomSpot() {
    // For a 32-bit random number the quotient is at least 0 and below 1, which keeps the spot
    // inside kLandingArea.
    const auto fraction = [] { return environment().random() / 0x1p32; };
    const double across = fraction();
    const double up = fraction();
    return kLandingArea.min + kLandingArea.size() * Vec2{across, up};
}

Vec2 PointDifference(Vec2 a, Vec2 b) {
    return a - b;
}

double PointAngle(Vec2 v) {
    return std::atan2(v.y, v.x);
}

}  // namespace

PlacedItems::PlacedItems(Node& canvasLayer, const Kind& itemKind)
    : canvas(canvasLayer), kind(itemKind), frame(std::make_shared<SelectionFrame>(kind.frame)) {
    hideFrame();
}

void PlacedItems::place(const Ref<Sprite>& item) {
    // Another finger may still hold the last one.
    letGo();
    ++placedCount;
    item->setScale(plainScale(kind.firstScale));
    items.push_back(&addAt(canvas, item, randomSpot(), kind.depths.resting));
    select(*item, kind.newFrameOpacity);
}

void PlacedItems::select(Sprite& item, std::uint8_t frameOpacity) {
    selected = &item;
    frame->follow(item);
    frame->setOpacity(frameOpacity);
    frame->setVisible(true);
    canvas.addChild(frame, kind.depths.frame);
}

bool PlacedItems::tryPickUp(const Node* front) {
    // Noted before select can change it, and even when nothing is picked up, because touchFrame
    // compares with it.
    framedBeforeTouch = frame->isVisible() ? selected : nullptr;
    const auto hit = std::ranges::find(items, front);
    if (isHeld() || hit == items.end()) return false;

    playTapSound();
    grip = Grip::Body;
    (*hit)->setZ(kind.depths.held);
    select(**hit, kFrameOpacity);
    return true;
}

Flow PlacedItems::touchFrame(Vec2 point, const Node* front) {
    if (!selected || !frame->isVisible()) return Flow::GoOn;

    // A handle that this very touch has brought up was not aimed at.
    switch (selected == framedBeforeTouch ? frame->handleOf(front) : Handle::None) {
        // The larger grip wins, so a second finger on this handle cannot turn a resize into a
        // rotation.
        case Handle::Rotate: grip = std::max(grip, Grip::Rotating); break;
        case Handle::Resize: grip = Grip::Resizing; break;
        case Handle::Delete: deleteSelected(); break;
        case Handle::None:
            if (!frame->surrounds(point)) hideFrame();
            return Flow::GoOn;
    }
    playTapSound();
    return Flow::Stop;
}

void PlacedItems::drag(const Touch& touch) {
    // Both vectors start at the item's centre. Needs a selected item, so call this only while
    // isHeld is true.
    const Vec2 from = PointDifference(touch.previousLocation, selected->position());
    const Vec2 to = PointDifference(touch.location, selected->position());
    if (grip == Grip::Resizing) {
        // A step out of range is dropped whole, as is one that starts on the very centre.
        const double scale = from == Vec2{} ? 0 : selected->scale().x * to.length() / from.length();
        // A finger that goes from 50 to 60 away from the centre takes a scale of 0.5 to 0.6.
        if (scale >= kind.smallestScale && scale <= kind.largestScale) selected->setScale(scale);
    } else if (grip == Grip::Rotating) {
        // A finger going from angle 0 to a quarter turn lowers the rotation by 90. Where atan2
        // jumps between pi and -pi the step is off by 360 degrees, which leaves the item looking
        // the same.
        selected->setRotation(selected->rotation() - (PointAngle(to) - PointAngle(from)) * kDegreesPerRadian);
    } else {
        selected->setPosition(touch.location);
    }
    frame->follow(*selected);
}

void PlacedItems::letGo() {
    // Has to come before the grip is cleared, since isHeld reads it. A grip implies a selected
    // item, because deselect lets go before it clears the pointer.
    if (isHeld()) selected->setZ(kind.depths.resting);
    grip = Grip::None;
}

void PlacedItems::deselect() {
    letGo();
    hideFrame();
    selected = nullptr;
}

void PlacedItems::deleteSelected() {
    // Copied first, because deselect sets selected to null while the item is still needed below.
    Sprite* const item = selected;
    deselect();
    std::erase(items, item);
    item->removeFromParent();
}

}  // namespace vantoria
