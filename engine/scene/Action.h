// Animations as values: build one from the pieces below and hand it to Node::run.
#pragma once

#include <functional>
#include <vector>

#include "core/Geometry.h"

namespace engine {

class Node;

struct Action {
    /// Brings the node to a progress from 0 to 1. The last call is with exactly 1.
    using Step = std::function<void(double progress)>;

    double duration = 0;

    /// Called when the action's turn comes, so that it starts from the node as it is then.
    std::function<Step(Node&)> begin;
};

Action delay(double seconds);
Action call(std::function<void()> callback);
Action scaleTo(double seconds, Vec2 scale);

/// Takes the short way round.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);

// Moves and jumps add to the position step by step, so they can overlap.
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jump(double seconds, double height);

Action easeIn(double rate, Action action);
Action easeOut(double rate, Action action);
Action easeInOut(double rate, Action action);
Action easeElasticOut(double period, Action action);

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);

template <std::same_as<Action>... Actions>
Action sequence(Action first, Actions... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <std::same_as<Action>... Actions>
Action together(Action first, Actions... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// An action under way on a node.
class RunningAction {
public:
    enum class Repeat { Once, Forever };

    RunningAction(Action toPlay, Repeat repetition) : action(std::move(toPlay)), repeat(repetition) {}

    void advance(Node& node, double seconds);
    void stop() { over = true; }
    bool isOver() const { return over; }

private:
    Action action;
    Repeat repeat;
    Action::Step step;
    double elapsed = 0;
    bool over = false;
};

}  // namespace engine
