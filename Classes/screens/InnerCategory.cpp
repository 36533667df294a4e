/*
 * Lays out the pictures of the category in `globals.WhichPictureSelected` and adds a closed
 * gallery of its saved ones. That global must be set before the screen is built, since the
 * constructor takes both the asset names and the gallery's count from it. A tap on a picture
 * stores its number in `globals` and leaves for the play area half a second later.
 */
#include "screens/InnerCategory.h"

#include "Globals.h"
#include "SavedPictures.h"
#include "canvas/PlayArea.h"
#include "screens/LevelScreen.h"
#include "ui/Motion.h"

namespace vantoria {
namespace {

constexpr int kPicturesPerCategory = 10;

}  // namespace

// Ten pictures, two to a row, make five rows of 360, which fill the 1800; the last is centred at
// 1621 - 4 x 360 = 181.
InnerCategory::InnerCategory()
    : ListScreen({.backAsset = "IC_Back_icon.png",
                  .titleAsset = "IC_SelecDrawing_Title.png",
                  .buttons = kSqueezed,
                  .cornerShift = 0,
                  .columnShift = edgeShift(1),
                  .contentHeight = 1800,
                  .firstRowY = 1621,
                  .rowHeight = 360}),
      galleryButton(addButton(*this, "Share_gallary_Icon.png", {210, 664}, kSqueezed)),
      workPopup(MyWorkPopup()) {
    for (int picture = 1; picture <= kPicturesPerCategory; ++picture) {
        const std::string asset = format("InnerItemSelect_%d_%d.png", globals.WhichPictureSelected, picture);
        addSprite(list(), "IC_blank_Box.png", placeOf(picture), squeezedScale(0.95));
        addSprite(list(), asset, placeOf(picture), squeezedScale(0.47)).useMipmaps();
        // `choiceAt` counts choices in the order they were added, so there must be one for each
        // picture, from 1 up.
        addChoice(placeOf(picture));
    }
}

Gallery& InnerCategory::MyWorkPopup() {
    // A copy for `fileOf`, which is called long after this and must keep to the same category if
    // the global changes.
    const int category = globals.WhichPictureSelected;
    return Gallery::addTo(*this, inputLock,
                          {.count = globals.isSavePhotodone.at(static_cast<std::size_t>(category)),
                           .fileOf = [category](int number) { return categoryFile(category, number); },
                           .contentHeight = 1'800'000,
                           .firstRowY = 1'799'821,
                           .shareable = false});
}

void InnerCategory::init() {
    inputLock.hold(1);
    slideIn(galleryButton, kFromLeft, 0.3);
    galleryButton.answerWhileMoving();
    galleryButton.runIdleLoop(sequence(delay(2.8), spinHop(-360)));
    start();
}

void InnerCategory::onTouchBegan(Vec2 point) {
    if (inputLock.held()) return;
    if (workPopup.isOpen()) {
        workPopup.touch(point);
    } else {
        touchScreen(point);
    }
}

void InnerCategory::touchScreen(Vec2 point) {
    // These come first, so a tap that one of them takes never chooses a picture as well.
    if (touchCornerButtons(point) || galleryButton.takeTap(point, [this] { workPopup.open(); })) return;
    if (const auto picture = choiceAt(point)) {
        playTapSound();
        globals.WhichInnerCategorySelect = *picture;
        leaveAfter<&InnerCategory::Replace_Scene>(*this, 0.5);
    }
}

void InnerCategory::onBackKey() {
    // With the gallery open, the key closes that and stays on this screen.
    if (!workPopup.isOpen()) return ListScreen::onBackKey();
    workPopup.dismiss();
}

Ref<Scene> InnerCategory::previousScene() const {
    return LevelScreen::createScene();
}

void InnerCategory::Replace_Scene() {
    director().replaceScene(PlayArea::createScene(), kOnward);
}

}  // namespace vantoria
