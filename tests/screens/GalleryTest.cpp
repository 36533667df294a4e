/*
 * Drives the galleries of saved pictures on two screens, home and grid, with taps, drags and game
 * time. Each test puts its files and the stored count into the data folder first, then reaches the
 * screen and opens the gallery, and checks the sprites held, the pixels shown, the sounds and the
 * calls to the host. One fixture serves both galleries and takes what differs from its parameter.
 * A saved picture's colour is worked out from its number, so one pixel tells which file is shown
 * where.
 */
#include <algorithm>

#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

struct Kind {
    const char* name;
    void (*reach)(Game&);
    const char* countKey;
    const char* filePrefix;
    double firstRowY;
    const char* leaveButton;
};

constexpr Kind kOfHome{
    "Home", [](Game& game) { game.openHome(); }, "isSavePhotodone_full", "Image_Save_", 457, kPlay};
constexpr Kind kOfGrid{
    "Grid", [](Game& game) { game.openGrid(4); }, "isSavePhotodone4", "SavePhoto4_", 435, kBackButton};

constexpr double kLeftX = 326;
constexpr double kRightX = 675.25;
constexpr double kRowHeight = 340;

class Galleries : public ScreensWith<Kind> {
protected:
    static std::string fileOf(int number) { return format("%s%d.png", GetParam().filePrefix, number); }
    // The number is cut to a byte, so 1000 gives a red of 232. Two numbers that differ by a
    // multiple of 256 would look the same.
    static Color3B colourOf(int number) { return {static_cast<std::uint8_t>(number), 99, 0}; }

    void save(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            game.writePicture(fileOf(number), flatImage(kSavedSize, withAlpha(colourOf(number))));
        }
    }

    void reachWithCount(int count) {
        // Written before the screen is reached, so that the count is already there when the game
        // opens it.
        game.data.write("settings.ini", format("%s=%d\n", GetParam().countKey, count));
        GetParam().reach(game);
    }

    void openWithCount(int count) {
        reachWithCount(count);
        game.choose(kGalleryButton);
    }

    /// The saved pictures in memory, from the top down.
    static std::vector<Sprite*> held() {
        std::vector<Sprite*> pictures = Game::all<Sprite>();
        // Pictures read from the data folder have no asset name, which sets them apart from the
        // game's own sprites.
        std::erase_if(pictures, [](const Sprite* sprite) { return !sprite->asset().empty(); });
        // The right-hand picture of a row lies 2 units lower than the left one, so sorting by
        // height alone also puts left before right.
        std::ranges::sort(pictures, {}, [](const Sprite* sprite) { return -sprite->position().y; });
        return pictures;
    }

    const double firstRowY = GetParam().firstRowY;
};

INSTANTIATE_TEST_SUITE_P(, Galleries, ::testing::Values(kOfHome, kOfGrid), kByName);

TEST_P(Galleries, ListTheirPicturesTwoToARow) {
    save({1, 2, 3});
    openWithCount(3);
    const std::vector<Vec2> places{
        {kLeftX, firstRowY}, {kRightX, firstRowY - 2}, {kLeftX, firstRowY - kRowHeight}};
    ASSERT_EQ(held().size(), places.size());
    int number = 1;
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(isNear(game.centreOf(*held()[i]), places[i]));
        EXPECT_TRUE(isNear(held()[i]->boundingBox().size(), kSavedSize.inUnits() * 0.59));
        EXPECT_EQ(game.colourAt(places[i] + Vec2{0, 20}), colourOf(number++));
    }
    // On the grid the third picture is centred at 435 - 340 = 95, so y = 90 would show its colour
    // if the window did not cut it off.
    EXPECT_NE(game.colourAt({kLeftX, 90}), colourOf(3)) << "the window ends at y = 94";
}

TEST_P(Galleries, ListEveryPictureOnTheDiskWhateverBecameOfTheirCount) {
    save({1, 2, 3});
    const std::vector<std::pair<std::string, std::function<void()>>> settings{
        {"missing", [] {}},
        {"empty", [this] { game.data.write("settings.ini", ""); }},
        {"damaged", [this] { game.data.write("settings.ini", std::string(100, '\xff')); }},
        {"behind", [this] { game.data.write("settings.ini", format("%s=1\n", GetParam().countKey)); }},
        {"unreadable", [this] { create_symlink("settings.ini", game.data.path() / "settings.ini"); }},
        {"a folder", [this] { create_directory(game.data.path() / "settings.ini"); }},
    };
    for (const auto& [kind, make] : settings) {
        SCOPED_TRACE(kind);
        // Takes away what the last round left, be it file, link or folder, since a link cannot be
        // made where something already stands.
        std::filesystem::remove(game.data.path() / "settings.ini");
        make();
        GetParam().reach(game);
        game.choose(kGalleryButton);
        EXPECT_EQ(held().size(), 3U);
        game.warnings.clear();
    }
}

TEST_P(Galleries, LeaveAGapForAMissingOrDamagedFile) {
    save({3, 4});
    game.data.write(fileOf(2), "no picture");
    openWithCount(4);
    EXPECT_EQ(held().size(), 2U);
    // Pictures 3 and 4 keep their places in the second row, though nothing is shown in the first.
    EXPECT_EQ(game.colourAt({kLeftX, 150}), colourOf(3));
    EXPECT_EQ(game.colourAt({kRightX, 150}), colourOf(4));
    // Only the damaged file is logged, not the missing one. The exchange also empties the log, so
    // the expected warning is not left behind.
    EXPECT_EQ(std::exchange(game.warnings, {}).size(), 1U);
}

TEST_P(Galleries, HoldOnlyThePicturesNearTheWindowAndNoneWhileClosed) {
    save({1, 1000});
    // Hard links make 999 names for one small file, which spares writing and storing as many
    // pictures.
    for (int number = 2; number < 1000; ++number) {
        std::filesystem::create_hard_link(game.data.path() / fileOf(1), game.data.path() / fileOf(number));
    }
    // Decoding this one, which the jump below leaps over, would be logged.
    std::filesystem::remove(game.data.path() / fileOf(50));
    game.data.write(fileOf(50), "no picture");

    reachWithCount(1000);
    EXPECT_EQ(held().size(), 0U);
    game.choose(kGalleryButton);
    // Ten pictures are five rows.
    EXPECT_LE(held().size(), 10U);

    // A thousand pictures make 500 rows, so 499 row heights bring the last one to the top. A
    // scroll step moves the list by 110 units, hence the division.
    scrollDown(499 * kRowHeight / 110);
    EXPECT_LE(held().size(), 10U);
    EXPECT_EQ(game.colourAt({kRightX, firstRowY}), colourOf(1000));

    game.choose(kCloseButton);
    EXPECT_EQ(held().size(), 0U);
    game.choose(kGalleryButton);
    EXPECT_EQ(game.colourAt({kRightX, firstRowY}), colourOf(1)) << "it reopens at its top";
}

TEST_P(Galleries, ScrollWithADragWhileTheScreenBehindStaysDeaf) {
    save({1});
    openWithCount(1);
    // Opening the gallery may have made a sound of its own, which must not count here.
    game.audio.effects.clear();
    for (const char* button : {GetParam().leaveButton, kMoreGames, kGalleryButton}) game.tap(button);
    game.press({kLeftX, firstRowY});
    game.moveTo({kLeftX, firstRowY + 100});
    // The list follows the finger one to one, and is measured while the finger is still down.
    EXPECT_TRUE(isNear(game.centreOf(*held().at(0)), {kLeftX, firstRowY + 100}));
    EXPECT_EQ(game.audio.effects, Lines{});
}

TEST_P(Galleries, CloseByButtonWithASoundOrByKeyWithoutAndLockTheScreenForASecond) {
    for (const bool byKey : {false, true}) {
        openWithCount(0);
        game.audio.effects.clear();
        if (byKey) {
            game.pressBack();
        } else {
            game.press(game.where(kCloseButton));
        }
        game.wait(0.5);
        EXPECT_FALSE(game.shows(kCloseButton));
        EXPECT_EQ(game.audio.effects.size(), byKey ? 0U : 1U);
        // The back key may close the gallery only, and not leave the game as well.
        EXPECT_FALSE(director().hasEnded());
        // Half of the second has gone by in the wait above, so the other half is left.
        EXPECT_NEAR(secondsUntilAnswer(GetParam().leaveButton), 0.5, kAFrameOrSo);
    }
}

using GridGallery = Galleries;
// The alias gives these tests a suite name of their own, which is instantiated for the grid alone.
INSTANTIATE_TEST_SUITE_P(, GridGallery, ::testing::Values(kOfGrid), kByName);

TEST_P(GridGallery, OffersNoSharingAndKeepsTheGridStillUntilItCloses) {
    save({1});
    openWithCount(1);
    EXPECT_FALSE(game.shows(kShareButton));

    // Beside the gallery's window, but in the grid's.
    const auto dragAtTheSide = [&] {
        game.press({60, 200});
        game.moveTo({60, 300});
        game.release({60, 300});
        return game.where("InnerItemSelect_4_1.png").y;
    };
    // The thumbnail stays at 420 although the drag covers 100 units. Once the gallery is closed
    // and the lock is over, the same drag takes it to 520.
    EXPECT_NEAR(dragAtTheSide(), 420, 0.1);
    game.pressBack();
    game.wait(1.1);
    EXPECT_NEAR(dragAtTheSide(), 520, 0.1);
}

TEST_P(GridGallery, StopsAGridThatIsBeingDraggedOrCoasting) {
    for (const bool flicked : {false, true}) {
        reachWithCount(0);
        // The drag has a touch number of its own, so the tap on the gallery button does not lift
        // it.
        game.press({60, 200}, 1);
        game.moveTo({60, 250}, 1);
        game.wait(kFrame);
        if (flicked) game.release({60, 250}, 1);

        game.tap(kGalleryButton);
        game.moveTo({60, 300}, 1);
        game.wait(1);
        // 420 plus the 50 units dragged before the tap. A grid that still followed the finger
        // would be at 520, and one that went on coasting would have left 470 too.
        EXPECT_NEAR(game.where("InnerItemSelect_4_1.png").y, 470, 0.1) << flicked;
    }
}

using HomeGallery = Galleries;
INSTANTIATE_TEST_SUITE_P(, HomeGallery, ::testing::Values(kOfHome), kByName);

// From the centre of a picture to its share icon: on the home screen the first picture is at (326,
// 457) and its icon at (206, 352).
constexpr Vec2 kToShareIcon{-120, -105};

TEST_P(HomeGallery, AShareIconHandsItsPictureToTheHostOnceABounce) {
    save({1, 2, 3, 4});
    openWithCount(4);
    // One row down, so that pictures 3 and 4 take the places of 1 and 2.
    scrollDown(kRowHeight / 110);
    const Vec2 icon = Vec2{kRightX, firstRowY} + kToShareIcon;
    game.press(icon);
    EXPECT_NEAR(secondsUntil([&] { return !game.hostCalls.empty(); }), 0.2, kAFrameOrSo);
    // This second tap comes while the icon is still bouncing from the first, so the host must not
    // be called again.
    game.choose(icon);
    EXPECT_EQ(game.hostCalls, Lines{"callShare /Image_Save_4.png"});
}

TEST_P(HomeGallery, AShareIconAnswersOnlyInsideTheWindow) {
    save({1, 2, 3});
    openWithCount(3);
    const Vec2 icon = Vec2{kLeftX, firstRowY} + kToShareIcon;
    // The icon of picture 3, one row down at y = 352 - 340 = 12, lies below the window's lower
    // edge at 94.
    game.choose(icon - Vec2{0, kRowHeight});

    // The first icon now lies across the window's upper edge, at y = 614.
    scrollDown((614 - icon.y) / 110);
    // Two units above the edge nothing answers, and two units below it the same icon does, so it
    // is the window that decides and not the icon's own area.
    game.choose(Vec2{icon.x, 616});
    EXPECT_EQ(game.hostCalls, Lines{});
    game.choose(Vec2{icon.x, 612});
    EXPECT_EQ(game.hostCalls, Lines{"callShare /Image_Save_1.png"});
}

}  // namespace
}  // namespace vantoria::testing
