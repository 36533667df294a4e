/*
 * Sets up the engine, the shared globals and the music before the splash screen appears, then
 * pauses and resumes the game with its program.
 */
#include "LaunchHandler.h"

#include "Globals.h"
#include "SavedPictures.h"
#include "screens/SplashScreen.h"
#include "ui/Layout.h"

namespace vantoria {

SurfaceAttributes LaunchHandler::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void LaunchHandler::onLaunch() {
    director().setFrameInterval(1.0 / 60);
    director().setDesignSize(kDesignSize);

    // Comes first, as it would wipe the layout values below and the picture counts that loadCounts
    // fills in.
    globals = {};
    globals.QMX_isIphone5 = true;
    globals.QMX_I5_Width = 44;
    globals.Btn_Scale_X = 0.8;

    audio().playMusic("BG.mp3");
    audio().setMusicVolume(1);
    files().addSearchPath("extensions");
    loadCounts();

    director().replaceScene(SplashScreen::createScene());
}

void LaunchHandler::onBackground() {
    director().pause();
    // isBG_Sound stays untouched, so the return to the foreground knows whether music was wanted.
    audio().setMusicVolume(0);
}

void LaunchHandler::onForeground() {
    director().resume();
    if (globals.isBG_Sound) audio().setMusicVolume(1);
}

}  // namespace vantoria
