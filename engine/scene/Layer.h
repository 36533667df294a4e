// Nodes as large as the design frame.
#pragma once

#include "scene/Node.h"

namespace engine {

/// Its position is the offset of its unscaled lower-left corner; it still scales about its anchor.
class Layer : public Node {
public:
    Layer();

protected:
    Vec2 positionedPoint() const override { return {}; }
};

/// The root of everything on screen.
class Scene final : public Layer {};

}  // namespace engine
