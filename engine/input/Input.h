// Carries touches, keys and typing to the listeners of the running scene.
#pragma once

#include <map>

#include "scene/Node.h"

namespace engine {

class Input {
public:
    /// The game's own switch. A scene change blocks input too, whatever this says.
    void setEnabled(bool on) { enabled = on; }

    // Only ID and location of the touches are read.
    void touchesBegan(const Touches& touches);
    void touchesMoved(const Touches& touches);
    void touchesEnded(const Touches& touches);
    void touchesCancelled(const Touches& touches);
    void cancelAllTouches();

    void keyReleased(KeyCode key);
    void wheelTurned(Vec2 world, double notches);
    void textTyped(std::string_view text);

    /// Whether anyone listens for typing.
    bool wantsText() const;

private:
    /// A finger that is down, and who has seen it go down.
    struct Finger {
        Vec2 location;
        std::vector<std::weak_ptr<Node>> followers;
        std::vector<std::weak_ptr<Node>> batchFollowers;
    };

    using OneByOnePhase = std::function<void(const Touch&)> OneByOneListener::*;
    using AllAtOncePhase = std::function<void(const Touches&)> AllAtOnceListener::*;

    /// The nodes with listeners, front to back; none while input is off or blocked.
    std::vector<Ref<Node>> audience() const;

    void follow(const Touches& touches, OneByOnePhase oneByOne, AllAtOncePhase allAtOnce);
    void deliverBatches(const Touches& touches, AllAtOncePhase phase);
    void forget(const Touches& touches);

    bool enabled = true;
    std::map<TouchId, Finger> fingers;
};

Input& input();

}  // namespace engine
