/*
 * Builds the title, buttons and gallery in the constructor; `init` then slides everything in, adds
 * the decorations and starts the input. A touch passes the input lock first, then goes to the
 * gallery if that is open, and otherwise to the first widget that takes it. The music setting
 * lives in `globals`, so it outlasts the screen, and `setMusic` keeps the volume and the button's
 * picture in line with it.
 */
#include "screens/HomeScreen.h"

#include <platform/Audio.h>

#include "Globals.h"
#include "HostCalls.h"
#include "SavedPictures.h"
#include "screens/LevelScreen.h"
#include "ui/Motion.h"

namespace vantoria {
namespace {

// Ends upright, so that a loop can start the next round without a jump.
Action sway(double degrees) {
    return sequence(rotateTo(0.3, degrees), rotateTo(0.3, -degrees), rotateTo(0.3, 0));
}

// The scales are absolute, so `rest` must be the node's own resting scale, or it ends at another
// size. A factor below 1 shrinks first: 0.9 goes down to nine tenths and back.
Action pulse(Vec2 rest, double factor, double secondsEachWay) {
    return sequence(scaleTo(secondsEachWay, rest * factor), scaleTo(secondsEachWay, rest));
}

// The first step takes no time: it flattens the width to 0 at once, and the next second brings it
// back. With the pulse of 2 x 0.2 seconds the whole takes 1.4 seconds.
Action sprout() {
    return sequence(scaleTo(0, {0, POSITION_Y()}), scaleTo(1, plainScale()), pulse(plainScale(), 1.1, 0.2));
}

struct Decoration {
    int number;
    Vec2 at;
    Vec2 anchor{0.5, 0.5};
    int z = 0;
    Vec2 from;
    double wait;
    // A function rather than an action, so the table can be constant and the action is made only
    // when a sprite needs it. Null leaves the sprite without a loop.
    Action (*idleLoop)() = nullptr;
};

// clang-format off
constexpr std::array kDecorations{
    Decoration{.number = 2, .at = {-58, 424}, .anchor = {0.2, 0.8}, .z = 1, .from = kFromLeft, .wait = 0.7,
               .idleLoop = [] { return sequence(delay(1.8), sway(-3)); }},
    Decoration{.number = 3, .at = {-30, 395}, .anchor = {0.2, 0.8}, .from = kFromLeft, .wait = 1.0,
               .idleLoop = [] { return sequence(delay(2.1), sway(3)); }},
    Decoration{.number = 4, .at = {-40, 550}, .from = kFromLeft, .wait = 1.3},
    Decoration{.number = 5, .at = {-75, 40}, .anchor = {0, 0}, .from = kFromLeft, .wait = 1.6,
               .idleLoop = [] { return sequence(delay(2.9), sprout(), sway(-3)); }},
    Decoration{.number = 6, .at = {998, 127}, .from = kFromRight, .wait = 1.9},
    Decoration{.number = 7, .at = {1022, 331}, .from = kFromRight, .wait = 2.3},
};
// clang-format on

}  // namespace

HomeScreen::HomeScreen()
    : MenuScreen("homeBackground.png"),
      titleBoard(addSprite(*this, "gameTitleBack.png", {539, 436}, plainScale())),
      playButton(addButton(*this, "play_Btn.png", {514, 225}, kSqueezed)),
      musicButton(addButton(*this, "sound_on.png", {340, 212}, kSqueezed)),
      moreGamesButton(addButton(*this, "more_games_Btn.png", {949, 633}, kSqueezed)),
      galleryButton(addButton(*this, "Share_gallary_Icon.png", {109, 633}, kSqueezed)),
      workPopup(My_HomeWorkPopup()) {
    const Vec2 board = titleBoard.contentSize();
    addCentred(titleBoard, "gameTitle.png").setPosition({board.x / 2, board.y / 1.7});
    addCentred(titleBoard, "object_01.png").setPosition({66, 407});
}

Gallery& HomeScreen::My_HomeWorkPopup() {
    // The count is copied here, so a picture saved later appears only once the screen is built
    // anew. The height is the same for any count: at 170 a number it has room for about 63,600
    // pictures, the first centred 157 below the top.
    return Gallery::addTo(*this, inputLock,
                          {.count = globals.isSavePhotodone_full,
                           .fileOf = galleryFile,
                           .contentHeight = 10'818'000,
                           .firstRowY = 10'817'843,
                           .shareable = true});
}

void HomeScreen::init() {
    // Outlasts the longest wait before an entrance, the 2.3 seconds of the last decoration.
    inputLock.hold(2.5);
    animateTitleAndButtons();
    addDecorations();
    // The button is built with its "on" picture, so only "off" has to be applied.
    if (!globals.isBG_Sound) setMusic(false);
    listenForTouches(*this);
    startInput();
}

void HomeScreen::animateTitleAndButtons() {
    slideIn(titleBoard, kFromAbove, 0.2);
    // The delay is part of the loop, so the board rests 2.3 seconds before every round, not just
    // the first.
    titleBoard.runForever(
        sequence(delay(2.3), pulse(plainScale(), 0.9, 0.5), hop(50), pulse(plainScale(), 1.1, 0.5)));

    slideIn(galleryButton, kFromLeft, 0.3);
    galleryButton.runIdleLoop(sequence(delay(2.8), spinHop(-360)));

    slideIn(playButton, kFromBelow, 0.3);
    playButton.runIdleLoop(sequence(delay(2.5), spinHop(360)));

    slideIn(musicButton, kFromLeft, 0.6);
    musicButton.runIdleLoop(sequence(delay(2.8), spinHop(-360), wobble(squeezedScale())));

    slideIn(moreGamesButton, kFromAbove, 1.3);
    moreGamesButton.runIdleLoop(sequence(delay(3.5), spinHop(360), pulse(squeezedScale(), 0.9, 0.5)));
}

void HomeScreen::addDecorations() {
    for (const Decoration& decoration : kDecorations) {
        const std::string asset = format("object_0%d.png", decoration.number);
        Sprite& sprite = addSprite(*this, asset, decoration.at, meanScale(), decoration.z);
        // Turning and scaling go about the anchor as well, so number 5, anchored at its bottom
        // left corner, grows out of that corner.
        sprite.setAnchor(decoration.anchor);
        slideIn(sprite, decoration.from, decoration.wait, Landing::Still);
        if (decoration.idleLoop) sprite.runForever(decoration.idleLoop());
    }
}

void HomeScreen::onTouchBegan(Vec2 point) {
    if (inputLock.held()) return;
    // While the gallery is open it gets every touch, even one it has no use for, so nothing
    // beneath it reacts.
    if (workPopup.isOpen()) return workPopup.touch(point);

    if (playButton.takeTap(point, [this] { leaveAfter<&HomeScreen::Replace_Scene>(*this, 0.5); })) return;
    if (musicButton.takeTap(point, [this] { setMusic(!globals.isBG_Sound); })) return;
    if (titleBoard.boundingBoxContains(point)) return tickleTitle();
    if (moreGamesButton.takeTap(point, openMoreGames)) return;
    galleryButton.takeTap(point, [this] { workPopup.open(); });
}

void HomeScreen::onBackKey() {
    if (workPopup.isOpen()) {
        workPopup.dismiss();
    } else {
        director().end();
    }
}

void HomeScreen::setMusic(bool on) {
    globals.isBG_Sound = on;
    // The music is turned down to 0, not stopped.
    audio().setMusicVolume(on ? 1 : 0);
    musicButton.setAsset(on ? "sound_on.png" : "sound_off.png");
}

void HomeScreen::tickleTitle() {
    // The four stretches take 0.8 seconds and the jump follows; the lock keeps a second tap from
    // starting another round over them.
    inputLock.hold(2);
    const auto stretch = [](Vec2 scale) { return scaleTo(0.2, plainScale() * scale); };
    titleBoard.run(sequence(stretch({1.2, 1.3}), stretch({1.1, 1.2}), stretch({1, 1.1}), stretch({1, 1}),
                            easeInOut(0.5, jump(1, 50 * POSITION_Y()))));
}

void HomeScreen::Replace_Scene() {
    director().replaceScene(LevelScreen::createScene(), kToCategories);
}

}  // namespace vantoria
