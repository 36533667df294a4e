// A thing in the scene: its place, its children, its animations and what it listens to.
//
// The origin is at the bottom left and y points up. A node scales and turns about its anchor; its children
// are placed from the lower-left corner of its content and drawn after it, by z and then as added.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "core/Scheduler.h"
#include "input/Listeners.h"
#include "scene/Action.h"

namespace engine {

class Node : public std::enable_shared_from_this<Node>, Pinned {
public:
    Node() = default;
    virtual ~Node();

    // The tree

    template <std::derived_from<Node> T>
    T& addChild(Ref<T> child, int z = 0) {
        T& added = *child;
        insert(std::move(child), z);
        return added;
    }

    /// Destroys the node unless somebody else holds it.
    void removeFromParent();

    /// A change puts the node last among those of its new z.
    void setZ(int z);
    int z() const { return zOrder; }

    Node* parent() const { return parentNode; }
    const std::vector<Ref<Node>>& children() const { return childNodes; }
    bool isUnder(const Node& root) const;

    /// Calls `visitor` with this node and all below it, in drawing order.
    void forEach(const auto& visitor) {
        visitor(*this);
        for (const Ref<Node>& child : childNodes) child->forEach(visitor);
    }

    // Place

    Vec2 position() const { return location; }
    void setPosition(Vec2 position) { location = position; }
    Vec2 scale() const { return factors; }
    void setScale(Vec2 scale) { factors = scale; }
    void setScale(double scale) { factors = {scale, scale}; }

    /// Degrees, clockwise.
    double rotation() const { return degrees; }
    void setRotation(double rotation) { degrees = rotation; }

    /// As a fraction of the content size; the centre unless set.
    void setAnchor(Vec2 fraction) { anchor = fraction; }
    Vec2 contentSize() const { return extent; }

    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }

    /// Visible, and so is everything above it.
    bool isShown() const { return visible && (!parentNode || parentNode->isShown()); }

    Affine toParent() const;
    Affine toWorld() const { return parentToWorld() * toParent(); }

    /// None at scale 0 or under a node at scale 0.
    std::optional<Vec2> toLocal(Vec2 world) const { return toWorld().unapply(world); }

    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const { return toParent().bounds({{}, extent}); }
    bool boundingBoxContains(Vec2 world) const;
    bool contentContains(Vec2 world) const;

    // Time. It passes for a node only while that is in the running scene.

    void run(Action action);
    void runForever(Action action);
    void stopAllActions();
    std::size_t runningActionCount() const { return actions.size(); }
    bool isIdle() const { return actions.empty(); }

    /// `target` must live as long as this node is in the scene.
    template <auto Method, typename Target>
    void scheduleOnce(Target& target, double delay) {
        timers.once<Method>(target, delay);
    }

    /// Lets time pass for this node and all below it.
    void advance(double seconds);

    /// A last chance to save, for the nodes of the running scene when the program ends in good order.
    virtual void onProgramEnd() {}

    // Input

    Listeners& listen();
    const Listeners* listeners() const { return ownListeners.get(); }

    // Drawing

    /// Draws this node and all below it as they stand now, under its ancestors' transforms.
    void visit() { visit(parentToWorld()); }

    /// What the eye meets at the point: of this node and all below it, the one drawn last there. Null where
    /// none of them draws.
    Node* frontmostAt(Vec2 world);

protected:
    void setContentSize(Vec2 size) { extent = size; }

    /// Shows the children within the node's own content only, as a window does.
    void clipChildren() { clipsChildren = true; }

    /// From the content's lower-left corner to the point that `position` places.
    virtual Vec2 positionedPoint() const { return anchor * extent; }

    /// Has `update` called in every frame.
    void requestUpdates() { wantsUpdates = true; }
    virtual void update(double /*seconds*/) {}

    virtual void draw(const Affine& /*toWorld*/) {}

    /// Whether what `draw` puts on the screen covers the point, given in the node's own space.
    virtual bool drawsAt(Vec2 /*local*/) const { return false; }

private:
    void insert(Ref<Node> child, int z);
    bool isDrawn() const { return visible && factors.x != 0 && factors.y != 0; }
    void visit(const Affine& parentTransform);
    void drawChildren(const Affine& toWorld);
    void tick(double seconds);
    Affine parentToWorld() const { return parentNode ? parentNode->toWorld() : Affine{}; }

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childNodes;
    int zOrder = 0;

    Vec2 location;
    Vec2 factors{1, 1};
    double degrees = 0;
    Vec2 anchor{0.5, 0.5};
    Vec2 extent;
    bool visible = true;
    bool clipsChildren = false;

    std::vector<Ref<RunningAction>> actions;
    Scheduler timers;
    bool wantsUpdates = false;
    std::unique_ptr<Listeners> ownListeners;
};

/// A child that is in the tree for exactly as long as this handle lives.
template <std::derived_from<Node> T>
class Attached : Pinned {
public:
    explicit Attached(T& child) : node(std::static_pointer_cast<T>(child.shared_from_this())) {}
    ~Attached() { node->removeFromParent(); }

    T& operator*() const { return *node; }
    T* operator->() const { return node.get(); }

private:
    Ref<T> node;
};

}  // namespace engine
