// Makes a screen deaf for a while. The time is kept by a node, so it passes as the screen's does.
#pragma once

#include <scene/Node.h>

#include "Prelude.h"

namespace vantoria {

class InputLock {
public:
    explicit InputLock(Node& lockNode) : node(lockNode) {}

    /// Replaces a lock that is running.
    void hold(double seconds) {
        node.stopAllActions();
        node.run(delay(seconds));
    }

    /// Holds, beside any timed lock, until `release`.
    void holdUntilReleased() { untilReleased = true; }
    void release() { untilReleased = false; }

    bool held() const { return untilReleased || !node.isIdle(); }

private:
    Node& node;
    bool untilReleased = false;
};

}  // namespace vantoria
