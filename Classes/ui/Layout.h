// The design frame that every position is written for, and placing sprites in it.
#pragma once

#include <scene/Sprite.h>

#include "Prelude.h"

namespace vantoria {

constexpr Vec2 kDesignSize{1024, 768};
constexpr Vec2 kScreenCentre{512, 384};

// From design units to the engine's. Both are 1 for as long as the launch fixes the frame at kDesignSize.
double POSITION_X();
double POSITION_Y();

Vec2 design(Vec2 point);
PixelSize designPixels(Vec2 size);

/// Follows each axis of the frame.
Vec2 plainScale(double factor = 1);

/// As plainScale, and narrowed as buttons are.
Vec2 squeezedScale(double factor = 1);

/// Keeps a picture's proportions.
Vec2 meanScale(double factor = 1);

/// So many times QMX_I5_Width.
double edgeShift(double times);

/// Adds a node at a design point.
template <std::derived_from<Node> T>
T& addAt(Node& parent, Ref<T> node, Vec2 at, int z = 0) {
    node->setPosition(design(at));
    return parent.addChild(std::move(node), z);
}

Sprite& addSprite(Node& parent, const std::string& asset, Vec2 at, Vec2 scale = meanScale(), int z = 0);

/// Adds a sprite at its own size in the middle of its parent.
Sprite& addCentred(Node& parent, const std::string& asset);

/// Whether a world point lies in the node's own, possibly turned, rectangle. Edges count.
inline bool NodeContainsPoint(const Node& node, Vec2 point) {
    return node.contentContains(point);
}

}  // namespace vantoria
