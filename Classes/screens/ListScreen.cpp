#include "screens/ListScreen.h"

#include "HostCalls.h"
#include "ui/Motion.h"

namespace vantoria {
namespace {

constexpr Vec2 kWindowSize{930, 490};

}  // namespace

ListScreen::ListScreen(const Look& listLook)
    : MenuScreen(kCalmBackground),
      look(listLook),
      backButton(addButton(*this, look.backAsset, {79 - look.cornerShift, 664}, look.buttons)),
      moreGamesButton(addButton(*this, "more_games_Btn.png", {945 + look.cornerShift, 664}, look.buttons)),
      titleSprite(addSprite(*this, look.titleAsset, {512, 647}, backButton.restScale())),
      scrollView(addAt(*this, std::make_shared<ScrollView>(kWindowSize, look.contentHeight), {512, 354})) {}

void ListScreen::start() {
    const Vec2 outwards{look.cornerShift, 0};
    slideIn(backButton, kFromLeft + outwards, 0.1);
    backButton.answerWhileMoving();
    backButton.runIdleLoop(sequence(delay(2.5), spinHop(360)));

    slideIn(moreGamesButton, kFromRight - outwards, 0.2);
    moreGamesButton.runIdleLoop(sequence(delay(2.8), spinHop(-360), wobble(moreGamesButton.restScale())));

    slideIn(titleSprite, kFromAbove, 0.5);

    // From inside the list, to hear a touch before the scroll view swallows it.
    listenForTouches(list());
    startInput();
}

Vec2 ListScreen::placeOf(int place) const {
    const int row = (place - 1) / 2;
    const double x =
        place % 2 == 1 ? kWindowSize.x / 4 + look.columnShift : kWindowSize.x / 1.33 - look.columnShift;
    return {x, look.firstRowY - row * look.rowHeight};
}

void ListScreen::addChoice(Vec2 at) {
    // Smaller than the tile, which leaves room around it to start a drag.
    Sprite& hitArea = addSprite(list(), "home_Btn.png", at, backButton.restScale() * 2);
    hitArea.setVisible(false);
    hitAreas.push_back(&hitArea);
}

bool ListScreen::touchCornerButtons(Vec2 point) {
    return backButton.takeTap(point, [this] { leaveAfter<&ListScreen::NavigateToHome>(*this, 0.5); }) ||
           moreGamesButton.takeTap(point, openMoreGames);
}

std::optional<int> ListScreen::choiceAt(Vec2 point) const {
    // The list goes on under the title and below its frame, where nobody can see it.
    if (!scrollView.windowContains(point)) return std::nullopt;
    int choice = 1;
    for (const Sprite* hitArea : hitAreas) {
        if (hitArea->boundingBoxContains(point)) return choice;
        ++choice;
    }
    return std::nullopt;
}

void ListScreen::onBackKey() {
    if (!inputLock.held()) leaveNow(previousScene(), kBackward);
}

void ListScreen::NavigateToHome() {
    director().replaceScene(previousScene(), kBackward);
}

}  // namespace vantoria
