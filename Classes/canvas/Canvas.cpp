/*
 * Runs a drawing screen through its two stages and hands each touch to whatever owns it at that
 * moment. A new touch passes the input lock, then the back and done icons, then the colouring or
 * the item stage. The done icon only takes the lock and schedules `After_Done_Screen`, which
 * enters the second stage or starts the save. A save ends in `onSaved` or, if it fails, in the
 * release of the lock.
 */
#include "canvas/Canvas.h"

#include "SavedPictures.h"
#include "screens/ShareScreen.h"
#include "ui/Motion.h"

namespace vantoria {
namespace {

constexpr double kStageLock = 2;
// With the 678 by 520 picture this covers x from 200 to 878 and y from 120 to 640.
constexpr Vec2 kSnapshotCorner{200, 120};

}  // namespace

Canvas::Canvas(const CanvasStyle& canvasStyle)
    : Screen(kCalmBackground),
      style(canvasStyle),
      surface(*this, style.surface),
      // Over the stickers and labels, as they take the touch before them.
      backIcon(addButton(*this, "IC_Back_icon.png", {79, 664 + kPanelLift}, kSqueezed, depth::kControls)),
      doneIcon(addButton(*this, "done_icon.png", {945, 664 + kPanelLift}, kSqueezed, depth::kControls)),
      mode{.isPencilTap = globals.*style.isPencilTap, .isFloodFillTap = globals.*style.isFloodFillTap},
      items(*this, style, [this](int number) { choosePattern(number); }),
      stage(style.firstStage) {}

void Canvas::init() {
    inputLock.hold(kStageLock);
    slideIn(backIcon, kFromLeft, 0.1);
    slideIn(doneIcon, kFromRight, 0.2);
    if (isColouring()) {
        bringNewColouringStage();
    } else {
        items.bringNewPanels();
    }

    listen().touches = {.began = std::bind_front(&Canvas::onTouchesBegan, this),
                        .moved = std::bind_front(&Canvas::onTouchesMoved, this),
                        .ended = std::bind_front(&Canvas::onTouchesEnded, this),
                        .cancelled = std::bind_front(&Canvas::onTouchesCancelled, this)};
    startInput();
}

void Canvas::bringNewColouringStage() {
    const auto restart = [this] { leaveNow(style.freshScene(), kAfresh); };
    colouring =
        std::make_unique<ColouringStage>(ColouringStage::Setting{*this, inputLock, surface, mode, restart});
}

// Of a batch of touches only the last one acts.

void Canvas::onTouchesBegan(const Touches& touches) {
    // Noted before the lock test and before a stage can close the popup, so that the finger's
    // later moves and release stay off the paper in either case.
    for (const Touch& touch : touches) {
        if (isPopupOpen()) popupTouches.insert(touch.id);
    }
    const Touch& touch = touches.back();
    if (inputLock.held()) return;
    if (touchStageIcons(touch.location) == Flow::Stop) return;
    if (isColouring()) {
        colouring->touchBegan(touch.location);
    } else {
        items.touchBegan(touch);
    }
}

void Canvas::onTouchesMoved(const Touches& touches) {
    const Touch& touch = touches.back();
    if (inputLock.held()) return;
    if (!isColouring()) return items.touchMoved(touch);
    if (!popupTouches.contains(touch.id)) colouring->stroke(touch);
    colouring->dragSlider(touch.location);
}

void Canvas::onTouchesEnded(const Touches& touches) {
    const Touch& touch = touches.back();
    if (style.logsTouches) logTouchPoint(touch.location);
    if (!inputLock.held()) {
        if (!isColouring()) {
            items.letGo(touches);
        } else if (!colouring->letGoOfSlider() && !popupTouches.contains(touch.id)) {
            // Letting go of the slider is tried first, so the release that ends a drag does not
            // also fill.
            colouring->fill(touch.location);
        }
    }
    // Lock or no lock, a finger that is gone holds nothing.
    onTouchesCancelled(touches);
}

void Canvas::onTouchesCancelled(const Touches& touches) {
    items.letGo({});
    if (colouring) colouring->letGoOfSlider();
    // An id left in the set would keep a later touch with the same id from drawing.
    for (const Touch& touch : touches) popupTouches.erase(touch.id);
}

void Canvas::onBackKey() {
    if (inputLock.held()) return;
    if (isColouring() ? colouring->dismissPopup() : items.dismissPopup()) return;
    // Unlike the back icon, the key leaves the canvas from either stage.
    leaveNow(style.previousScene(), kBackward);
}

Flow Canvas::touchStageIcons(Vec2 point) {
    if (isPopupOpen()) return Flow::GoOn;
    if (backIcon.isHit(point)) {
        backIcon.press();
        goBack();
    } else if (doneIcon.tryPress(point)) {
        inputLock.hold(kStageLock);
        // Judged while the stage is still the old one: a canvas that starts with colouring gets
        // false there and true among the items.
        saveIsDue = stage != style.firstStage;
        if (saveIsDue) {
            // Writing may outlast the two seconds, so the lock stays until `save` fails or the
            // screen is replaced.
            inputLock.holdUntilReleased();
        } else {
            prepareSecondStage();
        }
        scheduleOnce<&Canvas::After_Done_Screen>(*this, 0.3);
        return Flow::Stop;
    }
    return Flow::GoOn;
}

void Canvas::goBack() {
    if (stage == style.firstStage) return leaveAfter<&Canvas::NavigateToHome>(*this, 0.5);
    inputLock.hold(kStageLock);
    changeStage();
    Manage_();
}

void Canvas::After_Done_Screen() {
    if (stage != style.firstStage) return Save_Render_Texture();
    // If this leads to colouring, `enterSecondStage` must not return without a `colouring` object,
    // since `onTouchesBegan` asks it about popups even under the lock.
    changeStage();
    enterSecondStage();
}

void Canvas::changeStage() {
    stage = isColouring() ? Stage::Items : Stage::Colouring;
    // Colouring never resumes with the eraser in hand.
    if (isColouring()) mode.eraserOn = false;
}

Ref<RenderTexture> Canvas::snapshot() {
    items.hideFrames();
    std::vector<Node*> surroundings{&backgroundSprite, &backIcon, &doneIcon};
    for (const Ref<Node>& child : children()) {
        // Only visible children are listed, or nodes that were hidden before would be shown along
        // with the rest below.
        if (child->z() >= depth::kPanel && child->isVisible()) surroundings.push_back(child.get());
    }

    for (Node* node : surroundings) node->setVisible(false);
    Ref<RenderTexture> picture = photograph(*this, *this, kSnapshotCorner);
    for (Node* node : surroundings) node->setVisible(true);
    return picture;
}

void Canvas::save(const Ref<RenderTexture>& picture) {
    // The picture is already taken, so an end of the program from here on must not start a second
    // save.
    saveIsDue = false;
    keepPicture(picture, ShareScreen::galleryCopyOf(*picture), [this, alive = weak_from_this()](bool kept) {
        // The write can outlast the canvas, so `this` may be used only while the weak pointer
        // still holds.
        if (alive.expired()) return;
        if (kept) {
            onSaved();
        } else {
            inputLock.release();
        }
    });
}

void Canvas::onProgramEnd() {
    if (saveIsDue) Save_Render_Texture();
}

void Canvas::ShareScreenReplace() {
    director().replaceScene(ShareScreen::createScene());
}

void Canvas::NavigateToHome() {
    director().replaceScene(style.previousScene(), kBackward);
}

}  // namespace vantoria
