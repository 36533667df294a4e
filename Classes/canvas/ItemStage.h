// Stickers and labels: the stage in which a picture is decorated, or an own page composed.
//
// The items stay on the canvas when the stage is left, but cannot be touched then.
#pragma once

#include "canvas/ItemPanels.h"
#include "canvas/PlacedItems.h"
#include "canvas/TextPopup.h"
#include "gestures/TSimpleGestureRecognizer.h"

namespace vantoria {

class ItemStage final : public TGestureHandler, Pinned {
public:
    /// `onPattern` gets the number of each thumbnail chosen in the left panel.
    ItemStage(Node& canvasLayer, const CanvasStyle& canvasStyle, std::function<void(int)> onPattern);

    /// Slides in a new set of panels, at their first pages and with no font chosen.
    void bringNewPanels();
    void slideAway();
    void slideBack() { panels->slideBack(); }
    void hideThumbnails() { panels->hideThumbnails(); }
    void hideFrames();

    std::span<Sprite* const> placedStickers() const { return stickers.all(); }

    bool isPopupOpen() const { return textPopup.isOpen(); }

    /// False if the text popup is not open.
    bool dismissPopup();

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);

    /// Lets go of whatever is held. Only a touch among `lifted` can have been a tap.
    void letGo(const Touches& lifted);

    bool onGestureTap(TGestureTap* tap) override;

private:
    void initGestureRecognizer();
    void startGesture(const Touch& touch);
    void endGesture(const Touches& lifted);

    Flow follow(ItemPanels::Outcome outcome);
    /// Only what the touch meets first can take it: an item, a handle, or whatever lies over them all.
    Flow touchItems(const Touch& touch);

    /// Panels, buttons and popups: drawn over the items, and not part of the picture.
    bool isOverThePicture(const Node& node) const;

    void touchThumbnails(Vec2 point);
    void create_multiple_sticker(int chosenSticker);
    void Create_Multiple_Label();

    Node& canvas;
    const CanvasStyle& style;
    std::function<void(int)> choosePattern;
    std::unique_ptr<ItemPanels> panels;
    PlacedItems stickers;
    PlacedItems labels;
    TextPopup& textPopup;
    const LabelFont* selectedFont = nullptr;

    TSimpleGestureRecognizer gestureRecognizer;
    std::optional<Touch> gestureTouch;  ///< The touch whose end the recogniser is waiting for.
};

}  // namespace vantoria
