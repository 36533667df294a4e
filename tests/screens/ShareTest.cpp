/*
 * Checks the screen that follows a save: which picture it shows and hands to the host, how it is
 * left, and when it asks for a rating. Nothing here is saved by playing; arrive writes the file
 * itself and sets the globals that name it, then cuts to the screen. That keeps what the screen
 * does apart from what a save does, so the tests can check that visiting and leaving raise no
 * count.
 */
#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

constexpr Color4B kBlue{10, 60, 200, 255};
constexpr Color4B kGreen{20, 180, 40, 255};
constexpr const char* kCountKey = "isSavePhotodone_full";

class Share : public Screens {
protected:
    /// As after the seventh save in category 3, of a blue picture with a green top left corner.
    void arrive() {
        Image picture = flatImage(kSavedSize, kBlue);
        // Pixel 120, say, becomes x = 20, y = 2; the corner shows if the picture is turned or
        // mirrored.
        for (int pixel = 0; pixel < 50 * 50; ++pixel) picture.set(pixel % 50, pixel / 50, kGreen);
        game.writePicture("SavePhoto3_7.png", picture);
        arriveWithoutSaving();
    }

    void arriveWithoutSaving() {
        game.launch();
        globals.WhichPictureSelected = 3;
        // Both must be set before cutTo creates the screen, which goes by them to find
        // SavePhoto3_7.png.
        globals.isSavePhotodone[3] = 7;
        cutTo(kShare);
    }

    /// By a button once it has slid in, or else by the back key.
    void leave(const char* button = nullptr) {
        game.wait(1.5);
        button ? game.tap(button) : game.pressBack();
        game.wait(1);
        EXPECT_FALSE(game.isOn<ShareScreen>());
    }
};

TEST_F(Share, ShowsTheLatestPictureAndHandsItsNameToTheHost) {
    arrive();
    EXPECT_EQ(game.colourAt({527, 454}), kBlue.rgb());
    EXPECT_EQ(game.colourAt({202, 702}), kGreen.rgb());

    game.wait(1.5);
    game.press(game.where(kShareButton));
    EXPECT_NEAR(secondsUntil([&] { return !game.hostCalls.empty(); }), 0.2, kAFrameOrSo);
    game.choose(kShareButton);  // still bouncing
    game.choose(kShareButton);
    // Three presses but two calls, since the second fell into the bounce of the first.
    EXPECT_EQ(game.hostCalls, Lines(2, "callShare /SavePhoto3_7.png"));
    EXPECT_FALSE(game.data.has("Image_Save_1.png"));
}

TEST_F(Share, TheOwnPageHasItsOneFile) {
    game.writePicture("SavePhoto__2.png", flatImage(kSavedSize, kGreen));
    jumpTo(kShare, 1);
    game.wait(1.5);
    game.choose(kShareButton);
    EXPECT_EQ(game.colourAt({527, 454}), kGreen.rgb());
    EXPECT_EQ(game.hostCalls, Lines{"callShare /SavePhoto__2.png"});
}

TEST_F(Share, TheGalleryCopyIsThePictureAloneWithAClearMargin) {
    arrive();
    std::vector<Sprite*> shown = Game::all<Sprite>();
    // The picture comes from a saved file and has no asset name, so it alone is left.
    std::erase_if(shown, [](const Sprite* sprite) { return !sprite->asset().empty(); });
    ASSERT_EQ(shown.size(), 1U);
    const Image copy = ShareScreen::galleryCopyOf(*shown.front())->pixels();
    ASSERT_EQ(copy.size, kSavedSize);

    // The margins are 10.2 at the sides, 5.8 at the top and 9.8 at the bottom.
    EXPECT_EQ(copy.at(11, 7), kGreen);
    EXPECT_EQ(copy.at(666, 509), kBlue);
    // Just outside each margin: the right one begins at 678 - 10.2 = 667.8 and the bottom one at
    // 520 - 9.8 = 510.2.
    for (const auto& [x, y] : {std::pair{9, 260}, {668, 260}, {339, 4}, {339, 511}}) {
        EXPECT_EQ(copy.at(x, y), Color4B{}) << x << ", " << y;
    }
}

TEST_F(Share, NoWayOutAndNoEndWritesAnything) {
    game.data.write("settings.ini", "isSavePhotodone_full=1\n");
    game.writePicture("SavePhoto__2.png", flatImage(kSavedSize, kGreen));
    for (const int category : {3, kOwnPageCategory}) {
        for (const char* button : std::vector<const char*>{nullptr, kCategoryButton, kHomeButton}) {
            SCOPED_TRACE(button ? button : "the back key");
            // Category 3 needs its picture written; that of the own page lies there already.
            category == 3 ? arrive() : jumpTo(kShare, category);
            leave(button);
            EXPECT_EQ(game.stored(kCountKey), 1);
        }
        for (const auto beforeTheEnd :
             std::vector<void (*)(Game&)>{[](Game&) {}, [](Game&) { Game::pressBack(); },
                                          [](Game& it) { it.engine().enterBackground(); }}) {
            category == 3 ? arrive() : jumpTo(kShare, category);
            beforeTheEnd(game);
            game.quit();
            EXPECT_EQ(game.stored(kCountKey), 1);
        }
    }
    EXPECT_FALSE(game.data.has("Image_Save_1.png"));
}

TEST_F(Share, TheBackKeyWorksFromTheFirstFrameAndVeilsTheScreen) {
    arrive();
    game.pressBack();
    game.wait(kFrame);
    EXPECT_TRUE(isNear(game.where("Loading.png"), kScreenCentre));
    game.wait(1);
    EXPECT_FALSE(game.isOn<ShareScreen>());
}

TEST_F(Share, OnceLeavingHasBegunNoOtherWayOutAnswers) {
    arrive();
    game.wait(1.5);
    game.pressBack();
    game.tap(kHomeButton);
    game.tap(kCategoryButton);
    game.pressBack();
    game.wait(3);
    // The grid shows that the first back key won; a second one obeyed would have gone on to the
    // categories.
    EXPECT_TRUE(game.shows("InnerItemSelect_3_1.png"));
    EXPECT_EQ(game.audio.effects, Lines{});
}

TEST_F(Share, WithNoPictureItIsLeftAllTheSame) {
    arriveWithoutSaving();
    leave(kHomeButton);

    game.data.write("SavePhoto3_7.png", "no picture");
    arriveWithoutSaving();
    leave();
    // Takes the one expected warning out of the list, which TearDown wants empty.
    EXPECT_EQ(std::exchange(game.warnings, {}).size(), 1U);
}

TEST_F(Share, TheRatePromptComesOnceADay) {
    game.environment.day = 5;
    arrive();
    EXPECT_NEAR(secondsUntil([&] { return game.review.prompts == 1; }), 1.8, kAFrameOrSo);
    EXPECT_EQ(game.stored("display_rate_popup"), 5);

    // Only the last day is kept and a different one prompts, so going back from 6 to 5 brings the
    // third.
    for (const auto& [day, promptsSoFar] : {std::pair{5, 1}, {6, 2}, {6, 2}, {5, 3}}) {
        game.environment.day = day;
        arrive();
        game.wait(3);
        EXPECT_EQ(game.review.prompts, promptsSoFar);
    }
}

TEST_F(Share, LeavingBeforeTheRatePromptKeepsItForTheNextVisit) {
    arrive();
    game.pressBack();
    game.wait(5);
    EXPECT_EQ(game.review.prompts, 0);
    EXPECT_EQ(game.stored("display_rate_popup"), std::nullopt);
}

}  // namespace
}  // namespace vantoria::testing
