// The stickers, or the labels, that lie on a canvas: selecting, moving, resizing, turning and deleting them.
#pragma once

#include "canvas/CanvasStyle.h"
#include "canvas/SelectionFrame.h"

namespace vantoria {

class PlacedItems : Pinned {
public:
    struct Kind {
        SelectionFrame::Look frame;
        ItemDepths depths;
        std::uint8_t newFrameOpacity;
        double firstScale;
        double smallestScale;
        double largestScale;
        int capacity;  ///< Deleted items still count.
    };

    static constexpr std::uint8_t kFrameOpacity = 150;

    PlacedItems(Node& canvasLayer, const Kind& itemKind);

    bool isFull() const { return placedCount >= kind.capacity; }

    /// Puts the item at a random spot of the picture and selects it.
    void place(const Ref<Sprite>& item);

    /// Oldest first.
    std::span<Sprite* const> all() const { return items; }

    /// The frame's picture, before it takes an item's scale.
    Vec2 frameSize() const { return frame->contentSize(); }

    /// The selected item, which stays so after its frame is hidden; null if there is none.
    Sprite* current() const { return selected; }

    // A touch has two steps, each given what the touch meets first.

    /// Picks up that item if it is one of these, unless one is held already.
    bool tryPickUp(const Node* front);

    /// Lets that handle take the touch if the frame showed before the touch; a touch outside the frame and
    /// its handles hides it.
    Flow touchFrame(Vec2 point, const Node* front);

    bool isHeld() const { return grip != Grip::None; }
    void drag(const Touch& touch);
    void letGo();

    void hideFrame() { frame->setVisible(false); }
    void deselect();

private:
    /// Of two fingers on one item, the later grip in this list wins.
    enum class Grip { None, Body, Rotating, Resizing };

    void select(Sprite& item, std::uint8_t frameOpacity);
    void deleteSelected();

    Node& canvas;
    Kind kind;
    Ref<SelectionFrame> frame;
    std::vector<Sprite*> items;  // oldest first
    int placedCount = 0;
    Sprite* selected = nullptr;
    const Sprite* framedBeforeTouch = nullptr;
    Grip grip = Grip::None;
};

}  // namespace vantoria
