// What the tests of the screens share. Each of them fails on a warning that it did not expect.
#pragma once

#include <Globals.h>
#include <gtest/gtest.h>
#include <screens/HomeScreen.h>
#include <screens/InnerCategory.h>
#include <screens/LevelScreen.h>
#include <screens/ShareScreen.h>

#include "support/Game.h"

namespace vantoria::testing {

using Lines = std::vector<std::string>;
using SceneMaker = Ref<Scene> (*)();

constexpr SceneMaker kHome = HomeScreen::createScene;
constexpr SceneMaker kCategories = LevelScreen::createScene;
constexpr SceneMaker kGrid = InnerCategory::createScene;
constexpr SceneMaker kShare = ShareScreen::createScene;

constexpr const char* kPlay = "play_Btn.png";
constexpr const char* kMusicOn = "sound_on.png";
constexpr const char* kMusicOff = "sound_off.png";
constexpr const char* kMoreGames = "more_games_Btn.png";
constexpr const char* kGalleryButton = "Share_gallary_Icon.png";
constexpr const char* kCloseButton = "workpopup_close.png";
constexpr const char* kHomeButton = "home_Btn.png";
constexpr const char* kBackButton = "IC_Back_icon.png";
constexpr const char* kShareButton = "btn_share_icon.png";
constexpr const char* kCategoryButton = "Share_category_btn.png";

constexpr PixelSize kSavedSize{678, 520};

/// What a measured time may be off by.
constexpr double kAFrameOrSo = 1.5 * kFrame;

class Screens : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.warnings, Lines{}); }

    /// Launches straight into a screen, which has then run for no time at all.
    void jumpTo(SceneMaker screen, int category = 5) {
        game.launch();
        globals.WhichPictureSelected = category;
        cutTo(screen);
    }

    void cutTo(SceneMaker screen) {
        director().replaceScene(screen());
        game.engine().advance(0);
    }

    /// Lets frames pass until `happened` says so, for ten seconds at most.
    double secondsUntil(const auto& happened) {
        int frames = 0;
        for (; frames < 600 && !happened(); ++frames) game.wait(kFrame);
        return frames * kFrame;
    }

    /// Taps a button in every frame, wherever it is, until the tap sound plays.
    double secondsUntilAnswer(const std::string& asset) {
        const std::size_t sounds = game.audio.effects.size();
        return secondsUntil([&] {
            const Vec2 point = Game::centreOf(*Game::sprites(asset).at(0));
            Game::press(point);
            Game::release(point);
            return game.audio.effects.size() > sounds;
        });
    }

    /// Turns the wheel over the middle of the screen, 110 units a notch.
    void scrollDown(double notches) {
        input().wheelTurned(kScreenCentre, -notches);
        game.wait(0.5);
    }

    Game game;
};

template <typename Row>
class ScreensWith : public Screens, public ::testing::WithParamInterface<Row> {};

inline constexpr auto kByName = [](const auto& each) { return each.param.name; };

inline ::testing::AssertionResult isNear(Vec2 actual, Vec2 expected) {
    if ((actual - expected).length() < 0.1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is at " << ::testing::PrintToString(actual);
}

}  // namespace vantoria::testing
