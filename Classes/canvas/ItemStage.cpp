/*
 * Runs the stage in which stickers and labels are placed, moved and edited. A new touch goes to
 * the text popup if that is open; otherwise it passes the panel controls, the placed items and the
 * thumbnails in that order, until one of them stops it. A touch that picks up a label also feeds
 * the gesture recogniser, whose double tap opens the popup for that label. The constructor leaves
 * the panels null, so bringNewPanels must come before touches and slides.
 */
#include "canvas/ItemStage.h"

#include <algorithm>

namespace vantoria {
namespace {

constexpr const char* kNewLabelText = "   Double tap \n To Enter Name";

/// The border of a label's frame, inside which its words keep.
constexpr double kLabelFrameBorder = 6;

// Btn_Scale_X is read while the stage is being constructed, so it has to be set before that.
PlacedItems::Kind stickerKind(const CanvasStyle& style) {
    return {.frame = {.asset = "transperant_Back.png",
                      .resizeAt = {500, 14},
                      .rotateAt = {5, 14},
                      .deleteAt = {500, 490},
                      .handleScale = {globals.Btn_Scale_X, 1},
                      .turnsWithItem = false},
            .depths = style.stickerDepths,
            .newFrameOpacity = PlacedItems::kFrameOpacity,
            .firstScale = 0.4 * globals.Btn_Scale_X,
            .smallestScale = 0.3,
            .largestScale = 1,
            .capacity = 6000};
}

PlacedItems::Kind labelKind(const CanvasStyle& style) {
    return {.frame = {.asset = "lbl_transparent.png",
                      .resizeAt = {222, 4},
                      .rotateAt = {0, 4},
                      .deleteAt = {222, 96},
                      .handleScale = {1 / 1.15, 1 / 1.15},
                      .turnsWithItem = true},
            .depths = style.labelDepths,
            .newFrameOpacity = style.newLabelFrameOpacity,
            .firstScale = globals.Btn_Scale_X,
            .smallestScale = 0.8,
            .largestScale = 2.5,
            .capacity = 999};
}

TextPopup& create_Edit_BoxPopup(Node& canvas, const CanvasStyle& style) {
    return canvas.addChild(std::make_shared<TextPopup>(style.inputMode), depth::kPopup);
}

}  // namespace

ItemStage::ItemStage(Node& canvasLayer, const CanvasStyle& canvasStyle, std::function<void(int)> onPattern)
    : canvas(canvasLayer),
      style(canvasStyle),
      choosePattern(std::move(onPattern)),
      stickers(canvas, stickerKind(style)),
      labels(canvas, labelKind(style)),
      textPopup(create_Edit_BoxPopup(canvas, style)) {
    initGestureRecognizer();
}

void ItemStage::initGestureRecognizer() {
    gestureRecognizer.init();
    gestureRecognizer.setGestureHandler(this);
    gestureRecognizer.setTapEnabled(true);
    gestureRecognizer.setDoubleTapEnabled(true);
    gestureRecognizer.setLongPressEnabled(false);
    gestureRecognizer.setPanEnabled(false);
    gestureRecognizer.setPinchEnabled(false);
    gestureRecognizer.setRotationEnabled(false);
    gestureRecognizer.setSwipeEnabled(false);
    // A single tap is reported at once instead of waiting for a possible second one; onGestureTap
    // ignores it by its click count.
    gestureRecognizer.setTapRequiresDoubleTapRecognitionToFail(false);
}

void ItemStage::bringNewPanels() {
    panels = std::make_unique<ItemPanels>(canvas, style);
    // The new text panel starts without a choice, so the font from the old one is forgotten. Items
    // already placed are not touched.
    selectedFont = nullptr;
}

void ItemStage::slideAway() {
    // An empty list cancels a running gesture, so a tap begun in this stage cannot open the popup
    // after it is left.
    endGesture({});
    stickers.deselect();
    labels.deselect();
    panels->slideAway();
}

void ItemStage::hideFrames() {
    stickers.hideFrame();
    labels.hideFrame();
}

bool ItemStage::dismissPopup() {
    if (!textPopup.isOpen()) return false;
    textPopup.Close_Editbox_popup();
    return true;
}

void ItemStage::touchBegan(const Touch& touch) {
    const Vec2 point = touch.location;
    if (textPopup.isOpen()) return textPopup.touch(point);
    // Controls come before items because the panels lie over them. Closing a panel lets the touch
    // go on; turning a page ends it.
    if (follow(panels->touchControls(point)) == Flow::Stop) return;
    if (touchItems(touch) == Flow::Stop) return;
    touchThumbnails(point);
}

Flow ItemStage::touchItems(const Touch& touch) {
    const Vec2 point = touch.location;
    // Null where the touch meets nothing. Both kinds of items are still asked then.
    const Node* const front = canvas.frontmostAt(point);
    if (front && isOverThePicture(*front)) {
        hideFrames();  // as for any touch beside the items
        return Flow::GoOn;
    }
    stickers.tryPickUp(front);
    // Only labels start a gesture, as only they have words to edit.
    if (labels.tryPickUp(front)) startGesture(touch);
    if (stickers.touchFrame(point, front) == Flow::Stop) return Flow::Stop;
    return labels.touchFrame(point, front);
}

// Climbs to the ancestor that is a direct child of the canvas, because z orders only siblings: for
// a thumbnail deep in a panel, the panel's z decides. The node must be a descendant of the canvas,
// since the climb ends nowhere else.
bool ItemStage::isOverThePicture(const Node& node) const {
    const Node* branch = &node;
    while (branch->parent() != &canvas) branch = branch->parent();
    return branch->z() >= depth::kPanel;
}

Flow ItemStage::follow(ItemPanels::Outcome outcome) {
    if (outcome == ItemPanels::Outcome::PutStickersAway) stickers.hideFrame();
    return outcome == ItemPanels::Outcome::TurnedPage ? Flow::Stop : Flow::GoOn;
}

// At most one list takes the touch. Choosing a pattern also closes the right panel, and follow
// hides the sticker frame if stickers were open.
void ItemStage::touchThumbnails(Vec2 point) {
    if (const auto pattern = panels->tryChoosePattern(point)) {
        choosePattern(*pattern);
        follow(panels->closeOpenPanel());
    } else if (const auto font = panels->tryChooseFont(point)) {
        // Thumbnails count from 1 and fonts from 0, so thumbnail 3 takes index 2. A number beyond
        // the table makes at() throw.
        selectedFont = &style.fonts.at(static_cast<std::size_t>(*font - 1));
        Create_Multiple_Label();
    } else if (const auto sticker = panels->tryChooseSticker(point)) {
        create_multiple_sticker(*sticker);
    }
}

void ItemStage::create_multiple_sticker(int chosenSticker) {
    if (!stickers.isFull())
        stickers.place(std::make_shared<Sprite>(format(style.stickerFormat, chosenSticker)));
}

// Needs selectedFont, which touchThumbnails sets just before the call.
void ItemStage::Create_Multiple_Label() {
    if (labels.isFull()) return;
    const auto label =
        std::make_shared<Label>(kNewLabelText, FontChoice{selectedFont->file, selectedFont->size});
    label->setColor(kBlack);
    // The border is taken off on both sides, 12 in each direction: a frame of 230 by 100 leaves
    // 218 by 88 for the words.
    label->keepWithin(labels.frameSize() - Vec2{2, 2} * kLabelFrameBorder);
    labels.place(label);
}

void ItemStage::touchMoved(const Touch& touch) {
    if (stickers.isHeld()) {
        stickers.drag(touch);
    } else if (labels.isHeld()) {
        labels.drag(touch);
    }
}

void ItemStage::letGo(const Touches& lifted) {
    // Both kinds: an item left held would leap to the next finger, wherever it lands.
    stickers.letGo();
    labels.letGo();
    endGesture(lifted);
}

void ItemStage::startGesture(const Touch& touch) {
    // The recogniser follows one touch at a time, so an earlier one is cancelled before the new
    // one is remembered.
    endGesture({});
    gestureTouch = touch;
    gestureRecognizer.onTouchBegan(touch);
}

void ItemStage::endGesture(const Touches& lifted) {
    // Taking the touch out first means a second call finds nothing and returns, so each started
    // gesture is ended or cancelled once.
    const std::optional<Touch> started = std::exchange(gestureTouch, std::nullopt);
    if (!started) return;
    // Matched by id: if finger 1 started the gesture and only finger 2 was lifted, the gesture is
    // cancelled and cannot count as a tap.
    if (const auto end = std::ranges::find(lifted, started->id, &Touch::id); end != lifted.end()) {
        gestureRecognizer.onTouchEnded(*end);
    } else {
        gestureRecognizer.onTouchCancelled(*started);
    }
}

bool ItemStage::onGestureTap(TGestureTap* tap) {
    // The cast gives null when no label is current, and the tap is then ignored.
    auto* label = dynamic_cast<Label*>(labels.current());
    if (label && tap->getNumClicks() == 2 && NodeContainsPoint(*label, tap->getLocation()) &&
        !textPopup.isOpen()) {
        textPopup.edit(*label, selectedFont);
    }
    return false;
}

}  // namespace vantoria
