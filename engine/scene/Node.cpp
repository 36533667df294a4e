/*
 * Keeps the tree of nodes and passes time, drawing and hit tests through it. Children are owned by
 * their parent, point back to it with a plain pointer and stay sorted by z, which makes list order
 * the drawing order and its reverse the order for hits. Callbacks may change the tree during
 * advance, so that path works on held copies and checks parents again.
 */
#include "scene/Node.h"

#include <algorithm>
#include <ranges>

#include "graphics/Renderer.h"

namespace engine {

Node::~Node() {
    // Others may still hold a child, which must not keep a pointer to a parent that is gone.
    for (const Ref<Node>& child : childNodes) child->parentNode = nullptr;
}

void Node::insert(Ref<Node> child, int z) {
    child->removeFromParent();
    child->parentNode = this;
    child->zOrder = z;
    // Goes after siblings of equal z, so the newest is in front: a 0 added to 0, 0, 5 becomes the
    // third.
    childNodes.insert(std::ranges::upper_bound(childNodes, z, {}, &Node::zOrder), std::move(child));
}

void Node::removeFromParent() {
    if (!parentNode) return;
    // The parent's list may hold the last reference; without this one the node could be destroyed
    // while it is being removed.
    const Ref<Node> self = shared_from_this();
    std::erase(std::exchange(parentNode, nullptr)->childNodes, self);
}

void Node::setZ(int z) {
    // Inserting again restores the sort order, and also brings the node in front of siblings with
    // its new z.
    if (parentNode && z != zOrder) parentNode->insert(shared_from_this(), z);
}

bool Node::isUnder(const Node& root) const {
    return this == &root || (parentNode && parentNode->isUnder(root));
}

Affine Node::toParent() const {
    const Vec2 pivot = anchor * extent;
    // Read from right to left: the pivot goes to the origin, the node is scaled and turned about
    // it, then put in place. A 200 by 100 layer at (10, 0) with a central anchor keeps its centre
    // at (110, 50) at any scale.
    return Affine::translation(location + (pivot - positionedPoint())) * Affine::rotation(degrees) *
           Affine::scaling(factors) * Affine::translation(-pivot);
}

bool Node::boundingBoxContains(Vec2 world) const {
    const auto point = parentToWorld().unapply(world);
    return point && boundingBox().contains(*point);
}

bool Node::contentContains(Vec2 world) const {
    const auto point = toLocal(world);
    return point && Rect{{}, extent}.contains(*point);
}

void Node::run(Action action) {
    actions.push_back(std::make_shared<RunningAction>(std::move(action), RunningAction::Repeat::Once));
}

void Node::runForever(Action action) {
    actions.push_back(std::make_shared<RunningAction>(std::move(action), RunningAction::Repeat::Forever));
}

void Node::stopAllActions() {
    // Clearing the list is not enough: tick goes through a copy, and the flag is what stops the
    // actions still ahead in it.
    for (const auto& action : actions) action->stop();
    actions.clear();
}

void Node::advance(double seconds) {
    // Callbacks reshape the tree, so the busy nodes are listed and held first.
    std::vector<Ref<Node>> busy;
    forEach([&](Node& node) {
        if (node.wantsUpdates || !node.actions.empty() || !node.timers.empty()) {
            busy.push_back(node.shared_from_this());
        }
    });
    // Children first: what a screen's timer starts on its nodes then begins with the next frame.
    std::ranges::reverse(busy);
    for (const Ref<Node>& node : busy) {
        // An earlier tick may have taken this node out of the tree; it is still held, but gets no
        // more time.
        if (node->isUnder(*this)) node->tick(seconds);
    }
}

void Node::tick(double seconds) {
    const Node* const home = parentNode;
    // A callback may add actions or clear them, which would upset a loop over the list itself.
    // Added ones start with the next tick.
    for (const auto& action : std::vector(actions)) {
        action->advance(*this, seconds);
        // Once a callback has removed the node or given it another parent, its remaining actions,
        // timers and update are skipped for this tick.
        if (parentNode != home) break;
    }
    std::erase_if(actions, [](const auto& action) { return action->isOver(); });
    if (parentNode == home) timers.advance(seconds);
    if (parentNode == home && wantsUpdates) update(seconds);
}

Listeners& Node::listen() {
    if (!ownListeners) ownListeners = std::make_unique<Listeners>();
    return *ownListeners;
}

void Node::visit(const Affine& parentTransform) {
    if (!isDrawn()) return;
    const Affine transform = parentTransform * toParent();
    draw(transform);
    if (clipsChildren) {
        // Only the children are clipped; the node has already drawn itself in full.
        renderer().drawClipped(transform.bounds({{}, extent}), [&] { drawChildren(transform); });
    } else {
        drawChildren(transform);
    }
}

void Node::drawChildren(const Affine& toWorld) {
    for (const Ref<Node>& child : childNodes) child->visit(toWorld);
}

// Takes the order of visit backwards: the last child drawn is asked first and the node itself
// last. Children of a clipping node cannot be hit outside its content, where they are not seen.
Node* Node::frontmostAt(Vec2 world) {
    const auto local = isDrawn() ? toLocal(world) : std::nullopt;
    if (!local) return nullptr;
    if (!clipsChildren || Rect{{}, extent}.contains(*local)) {
        for (const Ref<Node>& child : childNodes | std::views::reverse) {
            if (Node* front = child->frontmostAt(world)) return front;
        }
    }
    return drawsAt(*local) ? this : nullptr;
}

}  // namespace engine
