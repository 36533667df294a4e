/*
 * Composes the game's recurring slides, hops and stretches from the engine's timed actions.
 */
#include "ui/Motion.h"

#include "ui/Layout.h"

namespace vantoria {

void slideIn(Node& node, Vec2 from, double wait, Landing landing) {
    // The node's present position becomes its resting place, so it must stand there when this is
    // called; a call during a slide would settle it midway.
    const Vec2 rest = node.position();
    node.setPosition(rest + from);
    const Action arrive = sequence(delay(wait), easeIn(1, moveTo(1, rest)));
    node.run(landing == Landing::Hop ? sequence(arrive, hop(50)) : arrive);
}

void glideTo(Node& node, double x, double wait) {
    // The height is read now, not after the wait.
    node.run(sequence(delay(wait), easeIn(0.5, moveTo(1, {x, node.position().y}))));
}

void glideBy(Node& node, double distance, double wait) {
    glideTo(node, node.position().x + distance, wait);
}

Action hop(double height) {
    return easeIn(1, jump(1, height * POSITION_Y()));
}

Action spinHop(double degrees) {
    return together(rotateBy(0.5, degrees), hop(30));
}

Action wobble(Vec2 rest) {
    return sequence(scaleTo(0.2, rest * Vec2{1.3, 1.2}), scaleTo(0.2, rest * Vec2{1.2, 1}),
                    scaleTo(0.2, rest));
}

}  // namespace vantoria
