/*
 * Shows the newest saved picture and turns taps on four sliding buttons into sharing, opening more
 * games or leaving. The home button, the category button and the back key all go through
 * beginLeaving, which raises the leaving flag, dims the two exit buttons and puts up the loading
 * picture, and the scene changes 0.8 seconds later. The two buttons also switch input off
 * meanwhile, while the back key leaves it on and relies on the flag. galleryCopyOf needs no live
 * screen and uses the same picture placement.
 */
#include "screens/ShareScreen.h"

#include <platform/Environment.h>
#include <storage/Settings.h>

#include "Globals.h"
#include "HostCalls.h"
#include "SavedPictures.h"
#include "screens/HomeScreen.h"
#include "screens/InnerCategory.h"
#include "screens/LevelScreen.h"
#include "ui/Motion.h"

namespace vantoria {
namespace {

constexpr Vec2 kCopyCorner{188, 192};
constexpr double kLeaveDelay = 0.8;

// Used by the live screen and by galleryCopyOf, so scale and place agree in both. A null picture
// adds nothing and gives null.
Sprite* addPicture(Node& screen, Ref<Sprite> picture) {
    if (!picture) return nullptr;
    picture->setScale(meanScale(0.97));
    return &addAt(screen, std::move(picture), {527, 454});
}

}  // namespace

// Members are initialised in their declared order, so pictureFile must stay declared before
// savedPicture, which is loaded from it.
ShareScreen::ShareScreen()
    : MenuScreen(kCalmBackground),
      pictureFile(latestFile()),
      savedPicture(addPicture(*this, loadSavedPicture(pictureFile))),
      shareButton(addButton(*this, "btn_share_icon.png", {735, 144}, kSqueezed)),
      moreGamesButton(addButton(*this, "more_games_Btn.png", {597, 144}, kSqueezed)),
      homeButton(addButton(*this, "home_Btn.png", {300, 144}, kSqueezed)),
      categoryButton(addButton(*this, "Share_category_btn.png", {440, 144}, kSqueezed)) {}

void ShareScreen::init() {
    slideIn(shareButton, kFromBelow, 0.1, Landing::Still);
    slideIn(moreGamesButton, kFromBelow, 0.2, Landing::Still);
    slideIn(homeButton, kFromBelow, 0.3, Landing::Still);
    slideIn(categoryButton, kFromBelow, 0.4, Landing::Still);

    dayOfMonth = environment().dayOfMonth();
    // With nothing found the value is 0, which is no day of a month, so ShowRatepopup goes ahead.
    globals.display_rate_popup = settings().find(RATE_POPUP_SHOW, 1, 31).value_or(0);
    scheduleOnce<&ShareScreen::ShowRatepopup>(*this, 1.8);

    listenForTouches(*this);
    startInput();
}

template <auto Leave>
void ShareScreen::leaveBy() {
    beginLeaving();
    leaveAfter<Leave>(*this, kLeaveDelay);
}

void ShareScreen::onTouchBegan(Vec2 point) {
    if (moreGamesButton.takeTap(point, openMoreGames)) return;
    if (homeButton.takeTap(point, [this] { leaveBy<&ShareScreen::Replace_Scene>(); })) return;
    if (categoryButton.takeTap(point, [this] { leaveBy<&ShareScreen::Category_Navigate>(); })) return;
    // The share button comes last, so its result is not needed. The 0.2 seconds match the
    // shrinking half of the button's bounce.
    shareButton.takeTap(point, [this] { scheduleOnce<&ShareScreen::Call_Method>(*this, 0.2); });
}

void ShareScreen::onBackKey() {
    // Input is still on while this exit waits, so a second back key would otherwise schedule
    // another scene change.
    if (leaving) return;
    beginLeaving();
    scheduleOnce<&ShareScreen::Category_Navigate>(*this, kLeaveDelay);
}

Ref<RenderTexture> ShareScreen::galleryCopyOf(const Sprite& picture) {
    // The picture gets a bare parent node, so no background or buttons can come into the
    // photograph.
    const auto screen = std::make_shared<Node>();  // where the share screen will stand
    return photograph(*addPicture(*screen, std::make_shared<Sprite>(picture.texture())), *screen,
                      kCopyCorner);
}

void ShareScreen::beginLeaving() {
    leaving = true;
    // The buttons that lead away are not ready any more.
    homeButton.setEnabled(false);
    categoryButton.setEnabled(false);
    scheduleOnce<&ShareScreen::this_Position>(*this, 0.01);
}

void ShareScreen::this_Position() {
    showLoading(0);
}

void ShareScreen::ShowRatepopup() {
    if (dayOfMonth == globals.display_rate_popup) return;
    reviewService().init();
    reviewService().show(/*force=*/true);
    settings().store(RATE_POPUP_SHOW, dayOfMonth);
}

void ShareScreen::Call_Method() {
    sharePicture(pictureFile);
}

void ShareScreen::Replace_Scene() {
    director().replaceScene(HomeScreen::createScene(), kBackward);
}

void ShareScreen::Category_Navigate() {
    const bool ownPage = globals.WhichPictureSelected == kOwnPageCategory;
    director().replaceScene(ownPage ? LevelScreen::createScene() : InnerCategory::createScene(), kBackward);
}

}  // namespace vantoria
