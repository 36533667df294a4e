// What the game makes of a broken installation. Bad sounds need the real mixer: see the engine's tests.
#include <Globals.h>
#include <gmock/gmock.h>
#include <scene/Label.h>
#include <screens/HomeScreen.h>
#include <screens/ShareScreen.h>

#include "support/Game.h"

namespace vantoria::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

/// One of each kind of picture that the game can be played without, and a font.
const std::vector<std::string> kOneOfEachKind{"LS_listing_BG.png",       "more_games_Btn.png",
                                              "InnerItemSelect_2_1.png", "InnerItemSelectdummy_2_1.png",
                                              "small_white_Round.png",   "PA_usepattern_1.png",
                                              "PA_sticker_2.png",        "transperant_Back.png",
                                              "editbox_backgrpund.png",  "PA_lineusepattern_1.png",
                                              "Androgyne_TB.otf"};

// Plays on a folder of links to the real assets, so that a test can remove or damage one and leave
// the original whole.
class BadAssets : public ::testing::Test {
protected:
    BadAssets() {
        for (const auto& asset : fs::directory_iterator(game.assets))
            fs::create_symlink(asset, installation.path() / asset.path().filename());
        game.assets = installation.path();
    }

    // fs::remove returns false for a file that is not there, so an outdated name fails the test
    // instead of letting it pass with nothing removed.
    void remove(const std::string& asset) { ASSERT_TRUE(fs::remove(installation.path() / asset)) << asset; }

    /// Leaves a picture its header, so that the damage shows only when it is drawn.
    void cutShort(const std::string& asset) {
        // Read through the link first; the link must then go, because a write through it could cut
        // the real asset.
        const std::string bytes = installation.read(asset);
        remove(asset);
        installation.write(asset, bytes.substr(0, asset.ends_with(".png") ? bytes.size() / 2 : 10));
    }

    void chooseAndLook(const auto& what, double seconds = 1.5) {
        game.choose(what, seconds);
        game.engine().draw();
    }

    void drawAndFill() {
        game.drag({{300, 300}, {400, 300}});
        chooseAndLook(kFillTool);
        chooseAndLook(kScreenCentre);
    }

    void writeALabel(const std::string& text) {
        chooseAndLook(kTextButton);
        game.placeItem("PA_Labeltext_1.png", kScreenCentre);
        game.tap(kScreenCentre);
        chooseAndLook(kScreenCentre);
        game.type(text);
        if (game.shows("editbox_done_icon.png")) chooseAndLook("editbox_done_icon.png");
    }

    // A failed ASSERT leaves only this helper, so a caller that plays on afterwards must wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void saveAndGoHome() {
        game.tapDone();
        ASSERT_TRUE(game.isOn<ShareScreen>());
        chooseAndLook("home_Btn.png", 5);
        ASSERT_TRUE(game.isOn<HomeScreen>());
    }

    /// Uses every one of kOneOfEachKind, in one run.
    void playBothCanvases() {
        game.openPicture(2, 1);
        drawAndFill();
        game.tapDone();
        chooseAndLook("PA_patternthumb_1.png");
        chooseAndLook(kStickerButton);
        game.placeItem("PA_sticker_1.png", {800, 200});
        game.engine().draw();
        writeALabel("Mia");
        // The text alone would not show that a font was found; a width above 0 does, as something
        // had to measure the letters.
        EXPECT_TRUE(std::ranges::any_of(game.all<Label>(), [](const Label* label) {
            return label->text() == "Mia" && label->contentSize().x > 0;
        })) << "written in the plain font";
        ASSERT_NO_FATAL_FAILURE(saveAndGoHome());

        chooseAndLook("play_Btn.png", 3);
        game.chooseCategory(kOwnPageCategory);
        chooseAndLook("PA_linepatternthumb_1.png");
        game.tapDone();
        drawAndFill();
        saveAndGoHome();
    }

    // Fails both for a name that is never logged and for one logged at each use. Names are matched
    // as parts of a line, so none in a list may be contained in another.
    void expectOneWarningForEach(const std::vector<std::string>& names) {
        for (const std::string& name : names) EXPECT_THAT(game.warnings, Contains(HasSubstr(name)).Times(1));
    }

    // Declared before the game, so that the folder is destroyed after it and still stands while
    // the game shuts down.
    TempFolder installation;
    Game game;
};

TEST_F(BadAssets, MissingPicturesAndFontsAreLoggedOnceAndPlayGoesOn) {
    for (const std::string& asset : kOneOfEachKind) remove(asset);
    playBothCanvases();
    expectOneWarningForEach(kOneOfEachKind);
}

// A cut file is still found under its name, so it has to fail while it is read, and must end in
// the same single warning.
TEST_F(BadAssets, TruncatedPicturesAndFontsAreLoggedOnceAndPlayGoesOn) {
    for (const std::string& asset : kOneOfEachKind) cutShort(asset);
    playBothCanvases();
    expectOneWarningForEach(kOneOfEachKind);
}

// The label is left without either font or the table, so its look is not checked, only that the
// share screen and then home are still reached.
TEST_F(BadAssets, WithNoFontToFallBackOnAPictureIsStillSaved) {
    const std::vector<std::string> lost{"Androgyne_TB.otf", "tahoma.ttf", "fonts.tsv"};
    for (const std::string& asset : lost) remove(asset);
    game.openPicture(2, 1);
    game.tapDone();
    writeALabel("Mia");
    saveAndGoHome();
    expectOneWarningForEach(lost);
}

TEST_F(BadAssets, WithNoAssetsAtAllTheBackKeyStillEndsTheGame) {
    // Names a folder that was never made, so the game finds nothing at all while the links stay as
    // they are.
    game.assets /= "nowhere";
    game.openHome();
    chooseAndLook(kScreenCentre);
    game.pressBack();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace vantoria::testing
