/*
 * Plays the home screen with touches, keys and time, and the button for more games on four
 * screens. Both suite names are aliases of one fixture, so each test gets its own Game and ends
 * with the check that no warning was left. Much is judged by ear: a tap sound in the fake audio
 * proves that a button answered, and its absence that touches were locked.
 */
#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

using Home = Screens;
using MoreGames = Screens;

TEST_F(Home, TheMusicButtonSilencesTheMusicButNotTheTaps) {
    game.openHome();
    game.choose(kMusicOn, 0.5);
    EXPECT_EQ(game.audio.musicVolume, 0);
    game.choose(kMusicOff, 0.5);
    EXPECT_EQ(game.audio.musicVolume, 1);
    EXPECT_TRUE(game.shows(kMusicOn));
    EXPECT_EQ(game.audio.effects, Lines(2, "TapSound.mp3"));
}

TEST_F(Home, ATapOnTheBouncingMusicButtonDoesNotReachTheTitleBehindIt) {
    game.openHome();
    game.choose(kMusicOn, 0.1);
    const Vec2 overTheTitle = game.where(kMusicOff) + Vec2{0, 40};
    ASSERT_TRUE(game.sprites("gameTitleBack.png").at(0)->boundingBoxContains(overTheTitle));
    game.tap(overTheTitle);
    EXPECT_EQ(game.audio.musicVolume, 0);
    // Zero means that the first tap on play sounded, so the title had not locked the screen for
    // its two seconds.
    EXPECT_EQ(secondsUntilAnswer(kPlay), 0);
}

TEST_F(Home, MusicStaysOffUntilTheNextLaunch) {
    game.openHome();
    game.tap(kMusicOn);
    game.choose(kPlay, 2);
    game.pressBack();
    game.wait(3);
    game.engine().enterBackground();
    game.engine().enterForeground();
    EXPECT_EQ(game.audio.musicVolume, 0);
    EXPECT_TRUE(game.shows(kMusicOff));

    game.openHome();
    EXPECT_EQ(game.audio.musicVolume, 1);
    EXPECT_TRUE(game.shows(kMusicOn));
}

TEST_F(Home, TheTitleStretchesSilentlyAndLocksTheScreenForTwoSeconds) {
    game.openHome();
    game.press(game.where("gameTitleBack.png"));
    game.wait(0.2);
    EXPECT_TRUE(isNear(game.sprites("gameTitleBack.png").at(0)->scale() * 100, {120, 130}));
    EXPECT_EQ(game.audio.effects, Lines{});

    game.press(game.where("gameTitleBack.png"));
    // The lock runs from the first press: 2 less the 0.2 already waited leaves 1.8, and the second
    // press adds nothing.
    EXPECT_NEAR(secondsUntilAnswer(kPlay), 1.8, kAFrameOrSo);
}

TEST_F(Home, TheBackKeyEndsTheGameEvenWhileTouchesAreLocked) {
    jumpTo(kHome);
    game.pressBack();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Home, AButtonBouncesWhenPressedAndShutsOutTheOthersIfItLeaves) {
    game.openHome();
    const Sprite& play = *game.sprites(kPlay).at(0);
    game.press(game.where(kPlay));
    game.press(game.where(kMoreGames), 1);
    game.wait(0.2);
    // Both axes dip to nine tenths of their rest, 0.8 to 0.72 and 1 to 0.9.
    EXPECT_TRUE(isNear(play.scale() * 100, {72, 90}));
    game.wait(0.2);
    EXPECT_TRUE(isNear(play.scale() * 100, {80, 100}));
    EXPECT_EQ(game.hostCalls, Lines{});
}

TEST_F(MoreGames, EveryScreenAsksTheHostAtOnceAndAgainOnlyAfterTheBounce) {
    for (const SceneMaker screen : {kHome, kCategories, kGrid, kShare}) {
        game.hostCalls.clear();
        jumpTo(screen);
        game.wait(3.4);
        game.press(game.where(kMoreGames));
        EXPECT_EQ(game.hostCalls, Lines{"OpenUrl"});
        EXPECT_NEAR(secondsUntilAnswer(kMoreGames), 0.4, kAFrameOrSo);
        EXPECT_EQ(game.hostCalls, Lines(2, "OpenUrl"));
    }
}

TEST_F(MoreGames, AHostThatOffersNothingIsNoError) {
    // Drops both functions that Game defined; the fixture then checks that doing without them left
    // no warning.
    game.host = {};
    jumpTo(kShare);
    game.wait(1.5);
    game.choose(kMoreGames);
    game.choose(kShareButton);
    game.choose(kHomeButton);
    EXPECT_TRUE(game.isOn<HomeScreen>());
}

}  // namespace
}  // namespace vantoria::testing
