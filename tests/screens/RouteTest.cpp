/*
 * Plays each row of a table of scene changes: reach the old screen, leave it by a button or the
 * back key, and measure the wait, the sound and the transition. The old scene is covered with a
 * dye before it is left, so that pixels of another colour a third of the way through tell which
 * part the new screen has uncovered. The last step presses the back key again to prove that the
 * new screen takes input. A separate suite checks that another key does nothing.
 */
#include <canvas/CustomPlayArea.h>
#include <canvas/PlayArea.h>

#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

// Where a route starts, reached by playing.

void home(Game& game) {
    game.openHome();
}

void categories(Game& game) {
    game.openCategories();
}

void categoriesAtTheEnd(Game& game) {
    game.openCategories();
    // The route only presses where the tile is, so the last tile has to be brought into the window
    // beforehand.
    game.scrollTo("catagory_1.png", kScreenCentre);
}

void grid(Game& game) {
    game.openGrid(3);
}

void picture(Game& game) {
    game.openPicture(3, 2);
}

void ownPage(Game& game) {
    game.openOwnPage();
}

void finish(Game& game) {
    game.tapDone();
    game.tapDone();
    game.wait(1);
    // A failed ASSERT only leaves this helper; the test itself stops because it wraps the start in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(game.isOn<ShareScreen>());
}

void sharedPicture(Game& game) {
    picture(game);
    finish(game);
}

void sharedOwnPage(Game& game) {
    ownPage(game);
    game.choose("PA_linepatternthumb_1.png");
    finish(game);
}

/// A transition, told by where the new screen shows when a third of its time has passed.
struct Wipe {
    double seconds;
    // Names in the order and spelling of undyedParts, each with its trailing blank, because the
    // two are compared as text.
    std::string_view uncovered;
};

constexpr Wipe kDownwards{0.5, "top "};
constexpr Wipe kOutwards{1, "centre "};
constexpr Wipe kInwards{1, "top bottom "};

constexpr const char* kBackKey = nullptr;

struct Route {
    // Becomes part of the test's name, so gtest wants it unique and made of letters, digits and
    // underscores.
    const char* name;
    void (*start)(Game&);
    const char* button;
    bool (*arrived)();
    // Seconds from the press to the start of the transition, from which the wipe's own time
    // counts.
    double wait;
    Wipe wipe;
};

template <typename Screen>
constexpr auto kTo = Game::isOn<Screen>;

// clang-format off
constexpr std::array kRoutes{
    Route{"HomeToCategories",         home,          kPlay,            kTo<LevelScreen>,    0.5, kDownwards},
    Route{"CategoriesToHome",         categories,    kHomeButton,      kTo<HomeScreen>,     0.5, kInwards},
    Route{"CategoriesToHomeByKey",    categories,    kBackKey,         kTo<HomeScreen>,     0,   kInwards},
    Route{"CategoriesToGrid",         categories,    "catagory_3.png", kTo<InnerCategory>,  0.5, kOutwards},
    Route{"CategoriesToOwnPage", categoriesAtTheEnd, "catagory_1.png", kTo<CustomPlayArea>, 0.5, kOutwards},
    Route{"GridToCategories",         grid,          kBackButton,      kTo<LevelScreen>,    0.5, kInwards},
    Route{"GridToCategoriesByKey",    grid,          kBackKey,         kTo<LevelScreen>,    0,   kInwards},
    Route{"GridToPicture",            grid, "InnerItemSelect_3_2.png", kTo<PlayArea>,       0.5, kOutwards},
    Route{"PictureToGrid",            picture,       kBackButton,      kTo<InnerCategory>,  0.5, kInwards},
    Route{"PictureToGridByKey",       picture,       kBackKey,         kTo<InnerCategory>,  0,   kInwards},
    Route{"OwnPageToCategories",      ownPage,       kBackButton,      kTo<LevelScreen>,    0.5, kInwards},
    Route{"OwnPageToCategoriesByKey", ownPage,       kBackKey,         kTo<LevelScreen>,    0,   kInwards},
    Route{"ShareToHome",              sharedPicture, kHomeButton,      kTo<HomeScreen>,     0.8, kInwards},
    Route{"ShareToGrid",              sharedPicture, kCategoryButton,  kTo<InnerCategory>,  0.8, kInwards},
    Route{"ShareToGridByKey",         sharedPicture, kBackKey,         kTo<InnerCategory>,  0.8, kInwards},
    Route{"ShareToCategories",        sharedOwnPage, kCategoryButton,  kTo<LevelScreen>,    0.8, kInwards},
    Route{"ShareToCategoriesByKey",   sharedOwnPage, kBackKey,         kTo<LevelScreen>,    0.8, kInwards},
};
// clang-format on

class Routes : public ScreensWith<Route> {
protected:
    static constexpr Color4B kDye{255, 0, 255, 255};

    /// The screens share a background; dyed, the old one can be told from the new.
    static void dyeThisScreen() {
        const auto sheet = std::make_shared<Sprite>(Texture::fromImage(flatImage({1, 1}, kDye)));
        // One pixel stretched to the design size covers the whole scene, and as part of it is
        // wiped away with it.
        addAt(*director().runningScene(), sheet, kScreenCentre).setScale(kDesignSize);
    }

    std::string undyedParts() {
        const Image screen = game.screen();
        std::string parts;
        for (const auto& [name, row] : {std::pair{"top ", 10}, {"centre ", 384}, {"bottom ", 758}}) {
            if (screen.at(512, row) != kDye) parts += name;
        }
        return parts;
    }
};

INSTANTIATE_TEST_SUITE_P(, Routes, ::testing::ValuesIn(kRoutes), kByName);

TEST_P(Routes, LeadToTheirScreenInTheirOwnTimeAndManner) {
    const Route& route = GetParam();
    ASSERT_NO_FATAL_FAILURE(route.start(game));
    dyeThisScreen();
    // Reaching the start made tap sounds of its own.
    game.audio.effects.clear();

    if (route.button) {
        game.press(game.where(route.button));
    } else {
        game.pressBack();
    }
    // Once the child is on the way, nothing else is heard.
    game.pressBack();
    EXPECT_NEAR(secondsUntil(route.arrived), route.wait, kAFrameOrSo);
    EXPECT_EQ(game.audio.effects, route.button ? Lines{"TapSound.mp3"} : Lines{});

    game.wait(route.wipe.seconds / 3);
    EXPECT_EQ(undyedParts(), route.wipe.uncovered);
    // No scene is interactive during a transition, so this times its remaining two thirds, 0.33 of
    // 0.5 seconds.
    EXPECT_NEAR(secondsUntil([] { return director().interactiveScene() != nullptr; }),
                route.wipe.seconds * 2 / 3, kAFrameOrSo);

    game.wait(3);
    ASSERT_TRUE(route.arrived());
    EXPECT_FALSE(director().hasEnded());
    game.pressBack();
    // One frame is enough: on home the key ends the game, and the other screens here leave by key
    // with a wait of 0.
    game.wait(kFrame);
    EXPECT_TRUE(director().hasEnded() || !route.arrived()) << "the new screen does not listen";
}

using Keys = Screens;

TEST_F(Keys, OnlyTheBackKeyDoesAnything) {
    for (const SceneMaker screen : {kHome, kCategories, kGrid, kShare}) {
        jumpTo(screen);
        game.wait(3);
        // Kept alive so that no new scene can be given the same address, which would fool the
        // comparison below.
        const auto scene = director().runningScene()->shared_from_this();
        input().keyReleased(KeyCode::Other);
        game.wait(1);
        EXPECT_EQ(director().runningScene(), scene.get());
        EXPECT_FALSE(director().hasEnded());
    }
}

}  // namespace
}  // namespace vantoria::testing
