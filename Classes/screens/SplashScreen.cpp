/*
 * Shows a single picture and replaces itself with the home screen one second after init, without
 * waiting for anything else.
 */
#include "screens/SplashScreen.h"

#include "screens/HomeScreen.h"

namespace vantoria {

SplashScreen::SplashScreen() {
    addSprite(*this, "Splash_Screen.png", kScreenCentre);
}

void SplashScreen::init() {
    scheduleOnce<&SplashScreen::RedirectHome>(*this, 1);
}

void SplashScreen::RedirectHome() {
    director().replaceScene(HomeScreen::createScene());
}

}  // namespace vantoria
