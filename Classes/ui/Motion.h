// The movements that recur all over the game.
#pragma once

#include <scene/Node.h>

#include "Prelude.h"

namespace vantoria {

/// How far from its place a node waits to slide in.
constexpr double kOffstage = 1500;
constexpr Vec2 kFromLeft{-kOffstage, 0};
constexpr Vec2 kFromRight{kOffstage, 0};
constexpr Vec2 kFromAbove{0, kOffstage};
constexpr Vec2 kFromBelow{0, -kOffstage};

enum class Landing { Hop, Still };

/// Takes the node from its place to `from`, and after `wait` seconds brings it back in one second.
void slideIn(Node& node, Vec2 from, double wait, Landing landing = Landing::Hop);

/// The side panels' slide: one second, quick at first and then gentle.
void glideTo(Node& node, double x, double wait = 0);
void glideBy(Node& node, double distance, double wait = 0);

/// The moment that a panel waits before it comes in.
constexpr double kSlideWait = 0.1;

/// A one-second jump on the spot.
Action hop(double height);

/// A quick turn during a small hop, with which idle buttons ask to be tapped.
Action spinHop(double degrees);

/// A stretch to the sides and back to `rest`.
Action wobble(Vec2 rest);

}  // namespace vantoria
