/*
 * Draws a single step of a scene change: apart from a cut, one scene is drawn whole and the other
 * over it, clipped to a window sized from the progress.
 */
#include "scene/Transition.h"

#include "graphics/Renderer.h"
#include "scene/Layer.h"

namespace engine {
namespace {

void drawThroughWindow(Scene& behind, Scene& inFront, const Rect& window) {
    behind.visit();
    renderer().drawClipped(window, [&] { inFront.visit(); });
}

Rect centred(Vec2 frame, double fraction) {
    // Half of an 800 x 600 frame runs from (200, 150) to (600, 450).
    return {frame * ((1 - fraction) / 2), frame * ((1 + fraction) / 2)};
}

}  // namespace

void Transition::draw(Scene& from, Scene& to, double progress) const {
    const Vec2 frame = to.contentSize();
    const Rect upperPart{{0, frame.y * (1 - progress)}, frame};
    switch (kind) {
        case Kind::Cut: to.visit(); break;
        case Kind::ProgressVertical: drawThroughWindow(from, to, upperPart); break;
        case Kind::ProgressInOut: drawThroughWindow(from, to, centred(frame, progress)); break;
        // The window holds the old scene here, so it shrinks as progress grows.
        case Kind::ProgressOutIn: drawThroughWindow(to, from, centred(frame, 1 - progress)); break;
        case Kind::MoveInFromTop:
            to.setPosition(upperPart.min);
            drawThroughWindow(from, to, upperPart);
            // Put back so that later visits find the scene at the origin.
            to.setPosition({});
            break;
    }
}

}  // namespace engine
