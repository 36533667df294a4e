/*
 * Places the background, passes the back key and touches on to the virtual handlers, and changes
 * scenes.
 */
#include "ui/Screen.h"

namespace vantoria {

Screen::Screen(const std::string& backgroundAsset)
    : backgroundSprite(addSprite(*this, backgroundAsset, kScreenCentre)) {}

void Screen::startInput() {
    listen().keyReleased = [this](KeyCode key) {
        if (key == KeyCode::Back) onBackKey();
    };
    input().setEnabled(true);
}

void Screen::leaveNow(Ref<Scene> next, Transition transition) {
    // Input stays on here, so only handlers that ask inputLock.held() ignore touches during the
    // change. Holding also stops any action running on backgroundSprite, which keeps the lock's
    // time.
    inputLock.hold(1);
    director().replaceScene(std::move(next), transition);
}

void Screen::showLoading(int z) {
    addSprite(*this, "Loading.png", kScreenCentre, meanScale(), z);
}

void Screen::logTouchPoint(Vec2 point) {
    logDebug("Vec2(POSITION_X*%2.0f, POSITION_Y*%2.0f);", point.x, point.y);
}

void MenuScreen::listenForTouches(Node& node) {
    node.listen().touch.began = [this](const Touch& touch) {
        onTouchBegan(touch.location);
        return true;
    };
    node.listen().touch.ended = [this](const Touch& touch) { onTouchEnded(touch.location); };
}

}  // namespace vantoria
