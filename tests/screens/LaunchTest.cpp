/*
 * Checks what a launch does before and beyond the first screen: the splash, the music, the pause
 * in the background and the save counts kept in settings.ini. The count tests write the file first
 * and then play from a new launch, so that what they read in globals has come through the
 * settings.
 */
#include <screens/SplashScreen.h>

#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

using Launch = Screens;

TEST_F(Launch, TheSplashIsDeafAndGivesWayToHomeAfterASecond) {
    game.launch();
    EXPECT_TRUE(game.shows("Splash_Screen.png"));
    game.pressBack();
    game.press(kScreenCentre);
    EXPECT_NEAR(secondsUntil(Game::isOn<HomeScreen>), 1, kAFrameOrSo);
    // A scene is interactive only outside a transition, so this shows a plain cut.
    EXPECT_NE(director().interactiveScene(), nullptr) << "there is no transition";
    EXPECT_FALSE(director().hasEnded());
}

TEST_F(Launch, TheMusicStartsOnceAndPlaysOnAcrossScreens) {
    game.openPicture(2, 1);
    EXPECT_EQ(game.audio.musicStarted, Lines{"BG.mp3"});
    EXPECT_EQ(game.audio.musicVolume, 1);
}

TEST_F(Launch, InTheBackgroundTheGameIsSilentAndStandsStill) {
    game.launch();
    game.engine().enterBackground();
    game.wait(5);
    EXPECT_EQ(game.audio.musicVolume, 0);
    EXPECT_TRUE(game.isOn<SplashScreen>());

    game.engine().enterForeground();
    EXPECT_EQ(game.audio.musicVolume, 1);
    // A full second is still due, since no time passed before the game went into the background
    // and the five seconds there did not count.
    EXPECT_NEAR(secondsUntil(Game::isOn<HomeScreen>), 1, kAFrameOrSo);
}

TEST_F(Launch, AStoredCountThatMakesNoSenseReadsAsAbsent) {
    for (const auto& [stored, read] : {std::pair{7, 7}, {100'000, 100'000}, {0, 0}, {-1, 0}}) {
        game.data.write("settings.ini",
                        format("isSavePhotodone_full=%d\nisSavePhotodone2=%d\n", stored, stored));
        game.openGrid(2);
        EXPECT_EQ(globals.isSavePhotodone_full, read) << stored;
        EXPECT_EQ(globals.isSavePhotodone[2], read) << stored;
    }
}

TEST_F(Launch, ACountThatASaveRaisesReadsBackUpToTheLargestThatTheSettingsHold) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // One below the largest int is still raised; at the largest the count stays, since one more
    // would overflow, and the file names repeat it.
    for (const auto& [stored, raised] :
         {std::pair{99'999, 100'000}, {kLargest - 1, kLargest}, {kLargest, kLargest}}) {
        game.data.write("settings.ini",
                        format("isSavePhotodone_full=%d\nisSavePhotodone2=%d\n", stored, stored));
        game.openPicture(2, 1);
        game.tapDone();
        game.tapDone();
        game.wait(1);
        game.choose("home_Btn.png");

        game.openGrid(2);
        EXPECT_EQ(globals.isSavePhotodone_full, raised) << stored;
        EXPECT_EQ(globals.isSavePhotodone[2], raised) << stored;
        EXPECT_TRUE(game.data.has(format("Image_Save_%d.png", raised))) << stored;
        EXPECT_TRUE(game.data.has(format("SavePhoto2_%d.png", raised))) << stored;
    }
}

}  // namespace
}  // namespace vantoria::testing
