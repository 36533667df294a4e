/*
 * Sorts out whether a tap belongs to a button and whether it acts: takeTap claims each hit,
 * tryPress adds the test for readiness, and press plays the sound and the bounce.
 */
#include "ui/Button.h"

#include <platform/Audio.h>

namespace vantoria {

void playTapSound() {
    audio().playEffect("TapSound.mp3");
}

Button::Button(const std::string& assetName, ButtonLook buttonLook) : Sprite(assetName), look(buttonLook) {
    setScale(restScale());
}

void Button::press() {
    playTapSound();
    run(sequence(scaleTo(0.2, scaleOf(look.pressed)), scaleTo(0.2, restScale())));
}

bool Button::isReady() const {
    // An idle loop counts as one action. The bounce of a press makes it two, so the button is busy
    // until the bounce ends after 0.4 seconds.
    return isEnabled() && (answersWhileMoving || runningActionCount() == (hasIdleLoop ? 1 : 0));
}

void Button::runIdleLoop(Action loop) {
    hasIdleLoop = true;
    runForever(std::move(loop));
}

bool Button::tryPress(Vec2 point) {
    if (!isHit(point) || !isReady()) return false;
    press();
    return true;
}

bool Button::takeTap(Vec2 point, const std::function<void()>& act) {
    if (!isHit(point)) return false;
    if (tryPress(point)) act();
    return true;
}

Button& addButton(Node& parent, const std::string& asset, Vec2 at, ButtonLook look, int z) {
    return addAt(parent, std::make_shared<Button>(asset, look), at, z);
}

}  // namespace vantoria
