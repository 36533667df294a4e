/*
 * Builds animations out of closures and plays them on a node. An action's begin captures the
 * node's state and returns a step, which is then called with rising time progress; easing wraps
 * that step and bends the progress. Sequences and groups are both lists of tracks with start
 * times, played by one function. RunningAction turns the frame's seconds into progress and begins
 * the action anew for each repetition.
 */
#include "scene/Action.h"

#include <algorithm>
#include <numbers>

#include "scene/Node.h"

namespace engine {
namespace {

using Step = Action::Step;

// A duration of 0 is complete at once, which avoids dividing by it. Since an action may end up to
// kTimeTolerance early, the next can begin with a slightly negative time, which counts as 0.
double progressOf(const Action& action, double elapsed) {
    return elapsed > action.duration - kTimeTolerance ? 1 : std::max(0.0, elapsed) / action.duration;
}

/// Follows `path`, an offset from the start, by adding what is new at each step.
Step follow(Node& node, std::function<Vec2(double)> path) {
    // The step is mutable because it remembers the offset already applied; adding just the
    // difference leaves room for other moves on the same node.
    return [&node, path = std::move(path), covered = Vec2{}](double progress) mutable {
        const Vec2 offset = path(progress);
        node.setPosition(node.position() + (offset - covered));
        covered = offset;
    };
}

Step turn(Node& node, double degrees) {
    // Sets the angle outright from the one at the start, so of two turns that overlap, the later
    // step wins.
    return [&node, from = node.rotation(), degrees](double progress) {
        node.setRotation(from + degrees * progress);
    };
}

Action eased(Action action, std::function<double(double)> curve) {
    return {action.duration, [begin = std::move(action.begin), curve = std::move(curve)](Node& node) -> Step {
                return [step = begin(node), curve](double progress) {
                    // The end bypasses the curve, which may miss 1: the elastic one with period
                    // 0.3 gives about 1.0005 there.
                    step(progress < 1 ? curve(progress) : 1);
                };
            }};
}

/// One action of a composite, starting some seconds into it.
struct Track {
    Action action;
    double start = 0;
    Step step{};
    bool over = false;
};

// Plays tracks by their start times and lasts until the latest one ends. With tracks of 0.5 s and
// 1 s in sequence, progress 0.5 is 0.75 s: the first gets its final 1, then the second begins and
// gets 0.25.
Action play(std::vector<Track> tracks) {
    double duration = 0;
    for (const Track& track : tracks) duration = std::max(duration, track.start + track.action.duration);

    return {duration, [tracks = std::move(tracks), duration](Node& node) -> Step {
                // Each begin works on its own copy of the tracks, so a repeated composite finds
                // them unstarted.
                return [&node, tracks = tracks, duration](double progress) mutable {
                    const double now = progress * duration;
                    for (Track& track : tracks) {
                        if (track.over || now < track.start - kTimeTolerance) continue;
                        // Begun only now, so that it sees what earlier tracks have done to the
                        // node.
                        if (!track.step) track.step = track.action.begin(node);
                        const double own = progressOf(track.action, now - track.start);
                        track.over = own == 1;
                        track.step(own);
                    }
                };
            }};
}

}  // namespace

Action delay(double seconds) {
    return {seconds, [](Node&) -> Step { return [](double) {}; }};
}

// Takes no time, so the first step is also the last and the callback runs once per start.
Action call(std::function<void()> callback) {
    return {0,
            [callback = std::move(callback)](Node&) -> Step { return [callback](double) { callback(); }; }};
}

Action scaleTo(double seconds, Vec2 scale) {
    return {seconds, [scale](Node& node) -> Step {
                return [&node, from = node.scale(), scale](double t) { node.setScale(lerp(from, scale, t)); };
            }};
}

Action rotateTo(double seconds, double degrees) {
    // The remainder lies within -180 to 180: from 350 to 10 degrees the difference of -340 becomes
    // 20, and the node ends at 370.
    return {seconds,
            [degrees](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360)); }};
}

Action rotateBy(double seconds, double degrees) {
    return {seconds, [degrees](Node& node) { return turn(node, degrees); }};
}

Action moveTo(double seconds, Vec2 position) {
    // The offset is measured when the move begins; whatever else moves the node meanwhile shifts
    // the end point as well.
    return {seconds, [=](Node& node) { return moveBy(seconds, position - node.position()).begin(node); }};
}

Action moveBy(double seconds, Vec2 offset) {
    return {seconds,
            [offset](Node& node) { return follow(node, [offset](double t) { return offset * t; }); }};
}

Action jump(double seconds, double height) {
    // Zero at both ends and full height halfway: a height of 100 gives 75 at t = 0.25 and 100 at t
    // = 0.5.
    const auto parabola = [height](double t) { return Vec2{0, 4 * height * t * (1 - t)}; };
    return {seconds, [parabola](Node& node) { return follow(node, parabola); }};
}

Action easeIn(double rate, Action action) {
    return eased(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(double rate, Action action) {
    return easeIn(1 / rate, std::move(action));
}

Action easeInOut(double rate, Action action) {
    return eased(std::move(action), [rate](double t) {
        // Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

Action easeElasticOut(double period, Action action) {
    return eased(std::move(action), [period](double t) {
        // A fading swing about 1 that overshoots: with period 0.3, t = 0.15 gives about 1.35.
        return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
    });
}

Action sequence(std::vector<Action> actions) {
    std::vector<Track> tracks;
    double start = 0;
    for (Action& action : actions) {
        // Durations of 0.5, 1 and 2 s give starts at 0, 0.5 and 1.5 s.
        tracks.push_back({std::move(action), start});
        start += tracks.back().action.duration;
    }
    return play(std::move(tracks));
}

Action together(std::vector<Action> actions) {
    std::vector<Track> tracks;
    tracks.reserve(actions.size());
    for (Action& action : actions) tracks.push_back({std::move(action)});
    return play(std::move(tracks));
}

void RunningAction::advance(Node& node, double seconds) {
    if (over) return;
    if (!step) step = action.begin(node);
    elapsed += seconds;
    const double progress = progressOf(action, elapsed);
    step(progress);
    if (progress < 1) return;

    if (repeat == Repeat::Once) {
        over = true;
    } else {
        // Time past the end counts towards the next round: 1.05 s of a 1 s action leaves 0.05.
        // Clearing the step makes the next advance call begin again.
        elapsed -= action.duration;
        step = nullptr;
    }
}

}  // namespace engine
