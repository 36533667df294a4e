// Whole visits, with the real mouse and keyboard.

#include <scene/Label.h>
#include <storage/Settings.h>

#include <csignal>

#include "RealGame.h"

namespace vantoria::testing {
namespace {

// Both the game's label and the one drawn for comparison are put here, so that their pixels can be
// matched.
constexpr Vec2 kLabelSpot{547, 615};
constexpr Vec2 kStrokeStart{300, 300};
constexpr Vec2 kStrokeEnd{400, 300};
// A strip as long as the stroke and one unit high, 7 to 8 units off its centre line.
constexpr Rect kOnStroke{{300, 292}, {400, 293}};
constexpr Vec2 kHueBar{630, 300};
constexpr Vec2 kFirstPicture{323, 420};
constexpr Vec2 kFirstFont{878, 546};
constexpr Vec2 kFirstPage{71, 526};
constexpr Vec2 kListCentre{512, 354};
constexpr Rect kStartOfField{{350, 390}, {360, 398}};
constexpr Rect kPaper{{200, 120}, {878, 640}};
constexpr Color3B kUnmixed{37, 46, 252};
// The slot that is selected once a first colour has been mixed. The keys of its three levels end
// in the same number.
constexpr int kFirstMixedSlot = 61;

/// The box around all that differs between two screenshots within an area.
Rect changedPart(const Image& before, const Image& after, Rect area) {
    // Starts inside out, so the first difference sets both corners, and with none it stays that
    // way. Differences at (210, 130) and (250, 160) give a box with just these corners, whose
    // centre is (230, 145). The upper corner is the last differing point itself, not one beyond
    // it.
    Rect part{area.max, area.min};
    for (const Vec2 point : pointsOf(area)) {
        if (colourAt(before, point) == colourAt(after, point)) continue;
        part = {{std::min(part.min.x, point.x), std::min(part.min.y, point.y)},
                {std::max(part.max.x, point.x), std::max(part.max.y, point.y)}};
    }
    return part;
}

/// The lowest point of the canvas that lies well inside a white region of the first picture.
Vec2 fillablePoint() {
    // Where the picture's own origin lies on the canvas. Adding it turns a point of the file into
    // a point to tap.
    constexpr Vec2 kCorner{317, 149};
    constexpr Vec2 kMargin{6, 6};
    const Image art = readPng(VANTORIA_ASSETS_DIR "/InnerItemSelect_2_1.png").value();
    const auto isWhite = [&](Vec2 point) { return colourAt(art, point) == kWhite; };
    // Leaving out a margin at the edges keeps the square tested around each point within the
    // picture.
    for (const Vec2 point : pointsOf({kMargin, art.size.inUnits() - kMargin})) {
        if (std::ranges::all_of(pointsOf({point - kMargin, point + kMargin - Vec2{1, 1}}), isWhite))
            return kCorner + point;
    }
    throw std::runtime_error("the first picture has nothing to fill");
}

/// The points that a label of the first font inks.
std::vector<Vec2> inkOfLabel(const std::string& text) {
    // Draws the text by itself with the font, scale and place of the game's label, so the result
    // tells which pixels of the saved picture the name has to cover.
    Rig rig;
    Label& label =
        rig.startEmpty().addChild(std::make_shared<Label>(text, FontChoice{"Androgyne_TB.otf", 25}));
    label.setScale(0.8);
    label.setPosition(kLabelSpot);
    const Image whiteOnBlack = rig.screen();

    std::vector<Vec2> ink = pointsOf(kPaper);
    // Only nearly full white counts as ink. The soft edges of letters are dropped, since there the
    // paint beneath may shine through.
    std::erase_if(ink, [&](Vec2 point) { return colourAt(whiteOnBlack, point).r < 220; });
    return ink;
}

class Playing : public RealGame {
protected:
    // Leaves the game running with the splash on screen. If the home screen came first, the splash
    // was missed, so it quits and tries again, up to ten times. A failure here only leaves this
    // method, so the caller must check for it.
    void startAndSeeTheSplash() {
        const Sight splash{"Splash_Screen.png", {512, 384}};
        // It shows for a second, which a test on a busy machine can sleep through.
        for (int attempt = 0; attempt < 10; ++attempt) {
            start();
            waitFor({"a first screen", [&] { return splash.isOn(screen) || playButton.isOn(screen); }});
            if (splash.isOn(screen)) return;
            quit();
        }
        FAIL() << "no splash";
    }

    void openFirstPicture() {
        tap(playButton, seeing(firstCategory));
        tap(firstCategory, seeing(gridTitle));
        repeat(gesture::tap(kFirstPicture), gridTitle, seeing(pencilTool));
    }

    // Mixes a colour in the picker and returns it as the game has stored it, not as it looks on
    // screen. Needs a canvas with the pencil tool in sight, and comes back to it.
    Color3B mixAColour() {
        const Sight keep{"colorpicker_color_Done.png", narrowed({514, 596}), kNarrowed};
        repeat(gesture::tap(kCustomColourButton), pencilTool, seeing(keep));
        display.perform(gesture::tap(kHueBar));
        // Waits for the settings on disk to name the new slot, because the levels are read from
        // there next. An absent level would throw.
        tap(keep, {"the mixed colour to be selected",
                   [&] { return stored("Color_Touch_Value") == kFirstMixedSlot; }});
        waitFor(seeing(pencilTool));
        const auto level = [&](const char* key) { return static_cast<std::uint8_t>(stored(key).value()); };
        return {level("Color_Value_R61"), level("Color_Value_G61"), level("Color_Value_B61")};
    }

    /// A new label lands anywhere. This finds it and drags it to kLabelSpot.
    void placeALabel() {
        const Sight closePanel{"donepanel_close.png", {841.6, 626}, kNarrowed};
        constexpr Rect kLeftOfFonts{{200, 120}, {800, 580}};
        constexpr Rect kTopOfFonts{{800, 590}, {930, 640}};
        constexpr Rect kBetweenPanels{{200, 120}, {930, 580}};
        // A copy from before the font panel opens. Later screens are compared with it, so whatever
        // differs is either the label or a panel.
        const Image bare = screen;
        const auto news = [&](Rect area) { return changedPart(bare, screen, area); };

        tap(textButton, seeing(closePanel));
        // The panel itself changes the screen too, so only a change to the left of it counts as
        // the label.
        repeat(gesture::tap(kFirstFont), {"a new label", [&] { return !news(kLeftOfFonts).empty(); }});
        // Once the top of the panel looks as it did before, the fonts are gone and no longer count
        // as news. What still differs between the panels is then the label, and the centre of that
        // box is where the drag takes hold.
        tap(closePanel, {"the fonts to go", [&] { return news(kTopOfFonts).empty(); }});
        display.perform(gesture::drag(news(kBetweenPanels).centre(), kLabelSpot));
    }

    void typeIntoTheLabel(const Words& keysyms) {
        const Sight accept{"editbox_done_icon.png", narrowed({416, 283}), kNarrowed};
        repeat(gesture::doubleTap(kLabelSpot), seeing(accept));
        // Keys are sent only after the caret shows that the field is ready, or the first letters
        // could get lost.
        waitFor(seeing(kBlack, kStartOfField));  // the caret
        display.perform(gesture::keys(keysyms));
        tap(accept, seeing(textButton));
    }

    void openOwnPage() {
        const Sight tile{"catagory_1.png", narrowed({746.25, 322}), kNarrowed * 0.95};
        repeat(gesture::wheelDown(kListCentre), seeing(tile));
        tap(tile, seeing(textButton));
    }

    /// Taps done in a canvas's last stage, which `landmark` is part of, and waits for the share screen.
    void save(const Sight& landmark, const std::string& fileName) {
        // A file that exists may still be incomplete or wrong, so the share screen must also show
        // the picture as read back from that file.
        repeat(gesture::tap(kDoneIcon), landmark, written(fileName));
        waitFor(seeing(Sight{data / fileName, {527, 454}, {0.97, 0.97}}));
    }

    /// A picture of the home gallery, at the place of the first or second in a row.
    Goal seeingInTheGallery(const std::string& fileName, bool second = false) {
        const Vec2 at = second ? Vec2{716.06, 455} : Vec2{279.5, 457};
        // The share icon covers a corner of the picture, so that part is left out of the
        // comparison. For the first place, at (279.5, 457), it spans (79.5, 302) to (179.5, 402)
        // before narrowing.
        const Rect shareIcon{narrowed(at - Vec2{200, 155}), narrowed(at - Vec2{100, 55})};
        return seeing(Sight{data / fileName, narrowed(at), kNarrowed * 0.59}.except(shareIcon));
    }

    void expectBothInTheGallery(Color3B paint) {
        tap(galleryButton, seeingInTheGallery("Image_Save_1.png"));
        waitFor(seeingInTheGallery("Image_Save_2.png", /*second=*/true));
        // The two areas lie in the left and the right picture, so the paint has to be found in
        // both and not just in one.
        waitFor(seeing(paint, {{170, 310}, {480, 605}}));
        waitFor(seeing(paint, {{520, 310}, {830, 605}}));
    }

    std::optional<int> stored(const std::string& key) const {
        // Reads the settings from disk on each call, so a goal that asks again sees what the game
        // has written since. The range up to 255 suits colour levels, which callers cast to eight
        // bits.
        Disk disk;
        const Files folder(VANTORIA_ASSETS_DIR, data, disk);
        return Settings(folder).find(key, 0, 255);
    }

    const Sight firstCategory{"catagory_2.png", narrowed({279.5, 374}), kNarrowed * 0.95};
    const Sight gridTitle{"IC_SelecDrawing_Title.png", {512, 647}, kNarrowed};
    const Sight pencilTool{"rightpanelitem2.png", {970.72, 580}, kNarrowed};
    const Sight textButton{"textButton.png", {970.6, 308}, kNarrowed};
    const Sight homeButton{"home_Btn.png", {300, 144}, kNarrowed};
    const Sight categoryButton{"Share_category_btn.png", {440, 144}, kNarrowed};
};

TEST_F(Playing, PicturesFromBothCanvasesAndAMixedColourAreStillThereAfterARestart) {
    // This layout has the keys for the umlaut and the dead accent that are typed below.
    display.setKeyboardLayout("de");
    ASSERT_NO_FATAL_FAILURE(startAndSeeTheSplash());

    // A picture, filled with a mixed colour and signed
    openFirstPicture();
    const Color3B mixed = mixAColour();
    ASSERT_NE(mixed, kUnmixed);
    const Vec2 filled = fillablePoint();
    display.perform(gesture::tap(kFillTool));
    // A single pixel is enough to see, as the point was chosen well inside a white region.
    repeat(gesture::tap(filled), seeing(mixed, {filled, filled + Vec2{1, 1}}));
    repeat(gesture::tap(kDoneIcon), pencilTool, seeing(textButton));
    placeALabel();
    // BackSpace takes back the x, and the dead accent joins with the e after it, so the field ends
    // up with "René Mühl".
    typeIntoTheLabel(
        {"R", "x", "BackSpace", "e", "n", "dead_acute", "e", "space", "M", "udiaeresis", "h", "l"});
    save(textButton, "SavePhoto2_1.png");

    const Image picture = readPng(data / "SavePhoto2_1.png").value();
    EXPECT_EQ(canvasPixel(picture, filled), withAlpha(mixed));
    const std::vector<Vec2> ink = inkOfLabel("René Mühl");
    ASSERT_FALSE(ink.empty());
    // A pixel counts as bare if its brightest channel is above 80. Blue paint of (37, 46, 252) is
    // bare with 252, while a dark (60, 60, 60) is inked. One bare pixel where the name should be
    // fails the test.
    const auto isBare = [&](Vec2 point) {
        const Color4B pixel = canvasPixel(picture, point);
        return std::max({pixel.r, pixel.g, pixel.b}) > 80;
    };
    EXPECT_EQ(std::ranges::count_if(ink, isBare), 0) << "of the name's " << ink.size() << " pixels";

    // An own page, with a pencil stroke
    tap(categoryButton, seeing(gridTitle));
    repeat(gesture::keys({"Escape"}), gridTitle, seeing(firstCategory));
    openOwnPage();
    repeat(gesture::tap(kFirstPage), seeing(Sight{"done_icon.png", kDoneIcon, kNarrowed}));
    repeat(gesture::tap(kDoneIcon), textButton, seeing(pencilTool));
    // No colour is chosen on this page, so the stroke also shows that the mixed one stays selected
    // from one canvas to the other.
    repeat(gesture::drag(kStrokeStart, kStrokeEnd), seeing(mixed, kOnStroke));
    save(pencilTool, "SavePhoto__2.png");
    const Image page = readPng(data / "SavePhoto__2.png").value();
    EXPECT_TRUE(std::ranges::any_of(pointsOf(kOnStroke),
                                    [&](Vec2 point) { return canvasPixel(page, point).rgb() == mixed; }));

    tap(homeButton, seeing(galleryButton));
    expectBothInTheGallery(mixed);
    quit();
    EXPECT_EQ(game->errors(), "");

    start();
    expectBothInTheGallery(mixed);
    // Leaves the gallery for the home screen, where the way to the first picture begins.
    display.perform(gesture::keys({"Escape"}));
    openFirstPicture();
    // Nothing is mixed in this run, so the colour of the stroke must come from what the first run
    // stored.
    repeat(gesture::drag(kStrokeStart, kStrokeEnd), seeing(mixed, kOnStroke));
    quit();
    EXPECT_EQ(game->errors(), "");
}

TEST_F(Playing, AKillOnTheShareScreenLosesNoPicture) {
    start();
    tap(playButton, seeing(firstCategory));
    openOwnPage();
    repeat(gesture::tap(kFirstPage), seeing(Sight{"done_icon.png", kDoneIcon, kNarrowed}));
    repeat(gesture::tap(kDoneIcon), textButton, seeing(pencilTool));
    save(pencilTool, "SavePhoto__2.png");

    // This signal cannot be caught, so the game gets no chance to save on its way out. Whatever is
    // found afterwards was on disk by the time the share screen showed.
    game->signal(SIGKILL);
    // A process ended by a signal is reported as 128 plus its number, here 128 + 9 = 137.
    EXPECT_EQ(game->exitCode(), 128 + SIGKILL);
    EXPECT_EQ(stored("isSavePhotodone_full"), 1);
    // The game is dead already and cannot be asked to quit. Its window has to be gone before the
    // next start, or the old picture could be taken for the new game's.
    game.reset();
    awaitEmptyScreen();

    start();
    tap(galleryButton, seeingInTheGallery("Image_Save_1.png"));
    quit();
}

TEST_F(Playing, AnEndRightAfterTheDoneThatSavesStillSavesTheOwnPageAndItsGalleryCopy) {
    constexpr Color3B kLime{214, 221, 30};  // the pencil's colour on a fresh install
    const std::map<std::string, std::function<void()>> ways{
        {"SIGTERM", [&] { game->signal(SIGTERM); }},
        {"close button", [&] { display.closeWindow(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        // Files left by the round before would satisfy the checks below, and a fresh install is
        // also what gives the pencil its lime colour.
        std::filesystem::remove_all(data);
        start();
        tap(playButton, seeing(firstCategory));
        openOwnPage();
        repeat(gesture::tap(kFirstPage), seeing(Sight{"done_icon.png", kDoneIcon, kNarrowed}));
        repeat(gesture::tap(kDoneIcon), textButton, seeing(pencilTool));
        // A stroke that shows is also a sign that the canvas hears taps again.
        repeat(gesture::drag(kStrokeStart, kStrokeEnd), seeing(kLime, kOnStroke));

        // The tap and the end are both sent while the game is held, so it meets them together when
        // it goes on. Sent one by one, the save could be over before the end arrives.
        game->whileStopped([&] {
            display.perform(gesture::tap(kDoneIcon));
            end();
        });
        expectCleanEnd();
        const std::optional<Image> page = readPng(data / "SavePhoto__2.png");
        // Stops the test if there is no page, since the next check reads its pixels. The game's
        // own errors then tell why.
        ASSERT_TRUE(page) << game->errors();
        EXPECT_TRUE(std::ranges::any_of(
            pointsOf(kOnStroke), [&](Vec2 point) { return canvasPixel(*page, point).rgb() == kLime; }));
        EXPECT_TRUE(readPng(data / "Image_Save_1.png"));
        EXPECT_EQ(stored("isSavePhotodone_full"), 1);
    }
}

TEST_F(Playing, AnUnansweredRatePromptHoldsUpNeitherTheGameNorItsEnd) {
    start({"--review-url", "https://example.org/rate"});
    openFirstPicture();
    repeat(gesture::tap(kDoneIcon), pencilTool, seeing(textButton));
    // The number of windows is taken now, before the tap that brings up the prompt. Taken later,
    // it could include the prompt, which would then never be noticed.
    const auto promptShows = [&, before = display.windowCount()] { return display.windowCount() > before; };
    repeat(gesture::tap(kDoneIcon), textButton, written("SavePhoto2_1.png"));
    await("the rate prompt", promptShows);

    // The prompt is left open, and still the game has to answer the tap and write the gallery
    // copy.
    tap(homeButton, written("Image_Save_1.png"));
    EXPECT_TRUE(promptShows());
    quit();
    // The prompt must not outlive the game, so no window at all may remain.
    await("the rate prompt to go", [&] { return display.windowCount() == 0; });
    EXPECT_EQ(opener.opened(), Words{});
}

}  // namespace
}  // namespace vantoria::testing
