// VANTORIA_TODDLER_SEED and VANTORIA_TODDLER_EVENTS replay a run or ask for a longer one.
// Crashes and leaks are for the sanitizers to find, and a hang for CTest's time limit.
#include <GLES2/gl2.h>
#include <canvas/CustomPlayArea.h>
#include <canvas/PlayArea.h>
#include <gtest/gtest.h>
#include <screens/HomeScreen.h>
#include <screens/InnerCategory.h>
#include <screens/LevelScreen.h>
#include <screens/ShareScreen.h>
#include <screens/SplashScreen.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "abuse/Toddler.h"

namespace vantoria::testing {
namespace {

constexpr unsigned kDefaultSeed = 1;
constexpr unsigned kDefaultEvents = 12'000;
// The default 12,000 events give 40 checks.
constexpr unsigned kEventsBetweenChecks = 300;

// A variable that is set but does not start with a number makes std::stoul throw, so the test
// fails instead of quietly running with the default. A count of 0 is accepted, but then no place
// is ever sighted and the expectations at the end fail.
unsigned fromEnvironment(const char* name, unsigned otherwise) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::stoul(value)) : otherwise;
}

// Looks only at the first child of the running scene, which must have one. The cast also accepts a
// base class, which is how Canvas can stand for either canvas in the list of places.
template <typename Screen>
bool isOn() {
    // Game::isOn would search the whole scene.
    return dynamic_cast<Screen*>(director().runningScene()->children().front().get()) != nullptr;
}

/// A screen, or the part of it that a picture gives away.
struct Place {
    std::string name;
    bool (*isOnScreen)();
    std::string landmark{};
    // Goes up by at most one per event, so it measures how long the play stayed there and not how
    // often it arrived.
    int sightings = 0;
};

// The places overlap: an event with the gallery open at home counts for "home" and for "home:
// gallery". The sightings therefore add up to more than the number of events.
std::vector<Place> everyPlace() {
    std::vector<Place> places{
        {"splash", isOn<SplashScreen>},
        {"home", isOn<HomeScreen>},
        {"home: gallery", isOn<HomeScreen>, "workpopup_bg.png"},
        {"category list", isOn<LevelScreen>},
        {"picture grid", isOn<InnerCategory>},
        {"picture grid: gallery", isOn<InnerCategory>, "workpopup_bg.png"},
        {"share screen", isOn<ShareScreen>},
        {"either canvas: colour-reset popup", isOn<Canvas>, "colorresetpopup.png"},
    };
    const auto onBothCanvases = [&](const std::string& name, const std::string& landmark) {
        places.push_back({"picture canvas: " + name, isOn<PlayArea>, landmark});
        places.push_back({"own page: " + name, isOn<CustomPlayArea>, landmark});
    };
    onBothCanvases("colouring stage", "custom_colo.png");
    onBothCanvases("size popup", "Sizepanel.png");
    onBothCanvases("colour picker", "colorBackpopup.png");
    onBothCanvases("clear popup", "alert_popUp-BG.png");
    onBothCanvases("restart popup", "refreshpopup.png");
    onBothCanvases("item stage", "Sricker_Button.png");
    onBothCanvases("placed sticker", "transperant_Back.png");
    onBothCanvases("placed label", "lbl_transparent.png");
    onBothCanvases("text popup", "editbox_backgrpund.png");
    return places;
}

// Collects the asset names once per call and then tests every place against that set, so a picture
// shown several times still counts once.
void noteSightings(std::vector<Place>& places) {
    std::set<std::string> inSight{""};
    for (const Sprite* sprite : picturesIn(*director().runningScene())) inSight.insert(sprite->asset());
    for (Place& place : places) {
        if (inSight.contains(place.landmark) && place.isOnScreen()) ++place.sightings;
    }
}

enum class Means { Taps, BackKey };

/// A grown-up goes home, one step at a time, and tries the play button there.
bool calmInputLeadsHome(Game& game, Means means) {
    // The order is the priority, because the search takes the first entry that shows. If a popup's
    // close button and the back icon are both in sight, the popup is closed first.
    static const std::array<std::string, 6> kWaysOut{"alert_popupNo.png",      "colorpopup_btnclose.png",
                                                     "editbox_close_icon.png", "workpopup_close.png",
                                                     "IC_Back_icon.png",       "home_Btn.png"};

    game.wait(5);
    // The bound keeps a way out that leads nowhere from looping forever. The steps are then used
    // up and the check for the home screen fails.
    for (int step = 0; step < 6; ++step) {
        const auto* wayOut = std::ranges::find_if(kWaysOut, Game::shows);
        if (wayOut == kWaysOut.end()) break;
        // With the back key, the picture that was found is not touched. It only tells that there
        // is still something to leave, so Back is not pressed once none of them shows.
        means == Means::Taps ? game.tap(*wayOut) : Game::pressBack();
        game.wait(4);
    }
    if (!isOn<HomeScreen>()) return false;
    // Success leaves the game on the category list, which the test relies on when it chooses a
    // category next.
    game.choose("play_Btn.png");
    return isOn<LevelScreen>();
}

TEST(Toddler, GetsEverywhereAndBreaksNothing) {
    const unsigned seed = fromEnvironment("VANTORIA_TODDLER_SEED", kDefaultSeed);
    const unsigned events = fromEnvironment("VANTORIA_TODDLER_EVENTS", kDefaultEvents);
    // Printed and flushed before the game starts, so the seed is known even if the run crashes.
    std::cout << "VANTORIA_TODDLER_SEED=" << seed << " VANTORIA_TODDLER_EVENTS=" << events << std::endl;

    Game game;
    game.data.write("settings.ini", "create_custom_color=143\n");  // room for one more colour
    game.launch();
    Toddler toddler(game, seed);
    std::vector<Place> places = everyPlace();

    for (unsigned event = 1; event <= events; ++event) {
        toddler.act();
        noteSightings(places);
        ASSERT_EQ(game.warnings, std::vector<std::string>{}) << "at event " << event;
        // OpenGL keeps an error until it is asked for, so this covers all calls since the last
        // check, and asking after each event ties the error to that event.
        ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << "at event " << event;
        if (event % kEventsBetweenChecks != 0) continue;

        // Has to come before the calm input, since fingers still held down would mix with its
        // taps.
        toddler.letGo();
        const unsigned check = event / kEventsBetweenChecks;
        // Checks 1, 4, 5 and 8 go home by taps, and 2, 3, 6 and 7 by the back key. The odd ones go
        // on to the own page, so each means is tried both with and without that detour.
        const Means means = check % 4 < 2 ? Means::Taps : Means::BackKey;
        ASSERT_TRUE(calmInputLeadsHome(game, means)) << "stuck after event " << event;

        // The own page is at the far end of the list, and would get little of the play without help.
        if (check % 2 == 1) game.chooseCategory(kOwnPageCategory);
    }

    for (const Place& place : places) {
        std::cout << format("%8d events in %s\n", place.sightings, place.name.c_str());
        EXPECT_GT(place.sightings, 0) << "never reached " << place.name;
    }
}

}  // namespace
}  // namespace vantoria::testing
