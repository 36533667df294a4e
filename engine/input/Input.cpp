/*
 * Passes touches, keys, the wheel and text to the listeners of the interactive scene's nodes. Each
 * event asks audience for the nodes, the last visited first. For touches, a record is kept for
 * each finger from its beginning to its end or cancellation: where it was last, and which nodes
 * follow it singly or in batches. Later phases reach only those followers, and only while they are
 * still in the audience.
 */
#include "input/Input.h"

#include <algorithm>

#include "scene/Director.h"

namespace engine {
namespace {

bool isAmong(const Ref<Node>& node, const std::vector<std::weak_ptr<Node>>& nodes) {
    // A node that has been destroyed locks to null and so matches nothing.
    return std::ranges::any_of(nodes, [&](const auto& other) { return other.lock() == node; });
}

}  // namespace

// Empty when input is disabled or no scene is interactive. The references keep the nodes alive
// while callbacks change the scene.
std::vector<Ref<Node>> Input::audience() const {
    std::vector<Ref<Node>> nodes;
    if (Scene* scene = director().interactiveScene(); scene && enabled) {
        scene->forEach([&](Node& node) {
            if (node.listeners()) nodes.push_back(node.shared_from_this());
        });
    }
    std::ranges::reverse(nodes);
    return nodes;
}

void Input::touchesBegan(const Touches& touches) {
    // A finger cannot go down twice; if it seems to, its release got lost.
    touchesCancelled(touches);

    Touches fresh;
    for (const Touch& given : touches) {
        const Touch& touch = fresh.emplace_back(Touch{given.id, given.location, given.location});
        Finger finger{touch.location, {}, {}};
        for (const Ref<Node>& node : audience()) {
            const Listeners& listeners = *node->listeners();
            if (listeners.touches.began) finger.batchFollowers.push_back(node);
            // Returning true from began is what makes a node a follower; the others hear nothing
            // more of this finger singly.
            if (!listeners.touch.began || !listeners.touch.began(touch)) continue;
            finger.followers.push_back(node);
            if (listeners.touch.swallows) {
                // A swallowed touch is withdrawn even from batch listeners that were asked
                // earlier, and the break keeps it from the nodes behind.
                finger.batchFollowers.clear();
                break;
            }
        }
        fingers[touch.id] = std::move(finger);
    }
    // Comes after the loop, because the batches are sorted by the followers just recorded.
    deliverBatches(fresh, &AllAtOnceListener::began);
}

void Input::touchesMoved(const Touches& touches) {
    follow(touches, &OneByOneListener::moved, &AllAtOnceListener::moved);
}

void Input::touchesEnded(const Touches& touches) {
    follow(touches, &OneByOneListener::ended, &AllAtOnceListener::ended);
    forget(touches);
}

void Input::touchesCancelled(const Touches& touches) {
    follow(touches, &OneByOneListener::cancelled, &AllAtOnceListener::cancelled);
    forget(touches);
}

void Input::cancelAllTouches() {
    Touches touches;
    // Copied into a list first, since forgetting the touches erases from the map.
    for (const auto& [id, finger] : fingers) touches.push_back({id, finger.location});
    touchesCancelled(touches);
}

void Input::follow(const Touches& touches, OneByOnePhase oneByOne, AllAtOncePhase allAtOnce) {
    Touches known;
    for (const Touch& given : touches) {
        const auto entry = fingers.find(given.id);
        // A finger with no record, such as one already cancelled, is passed over.
        if (entry == fingers.end()) continue;
        Finger& finger = entry->second;
        // The exchange yields the previous location while storing the new one: a finger going from
        // (10, 10) to (14, 10) reports both, and its next move starts from (14, 10).
        known.push_back({given.id, given.location, std::exchange(finger.location, given.location)});
        for (const Ref<Node>& node : audience()) {
            const auto& callback = node->listeners()->touch.*oneByOne;
            if (callback && isAmong(node, finger.followers)) callback(known.back());
        }
    }
    deliverBatches(known, allAtOnce);
}

void Input::deliverBatches(const Touches& touches, AllAtOncePhase phase) {
    if (touches.empty()) return;
    for (const Ref<Node>& node : audience()) {
        Touches batch;
        // Each node gets just the touches it follows: with fingers 1 and 2 moving and only 2
        // followed, its batch holds 2 alone.
        std::ranges::copy_if(touches, std::back_inserter(batch), [&](const Touch& touch) {
            return isAmong(node, fingers[touch.id].batchFollowers);
        });
        const auto& callback = node->listeners()->touches.*phase;
        if (callback && !batch.empty()) callback(batch);
    }
}

void Input::forget(const Touches& touches) {
    for (const Touch& touch : touches) fingers.erase(touch.id);
}

void Input::keyReleased(KeyCode key) {
    for (const Ref<Node>& node : audience()) {
        if (node->listeners()->keyReleased) node->listeners()->keyReleased(key);
    }
}

void Input::wheelTurned(Vec2 world, double notches) {
    for (const Ref<Node>& node : audience()) {
        // The first listener to return true uses up the turn; one that returns false lets it pass
        // on.
        if (node->listeners()->wheel && node->listeners()->wheel(world, notches)) return;
    }
}

void Input::textTyped(std::string_view text) {
    for (const Ref<Node>& node : audience()) {
        // The first node with a text listener takes the text, and no other is asked.
        if (node->listeners()->text) return node->listeners()->text(text);
    }
}

bool Input::wantsText() const {
    return std::ranges::any_of(audience(),
                               [](const auto& node) { return node->listeners()->text != nullptr; });
}

}  // namespace engine
