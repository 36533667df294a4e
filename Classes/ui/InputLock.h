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

    bool held() const { return !node.isIdle(); }

private:
    Node& node;
};

}  // namespace vantoria
