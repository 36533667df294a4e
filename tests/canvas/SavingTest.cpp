// The files that the second done writes, and the way on to the share screen.
#include <core/Worker.h>
#include <screens/ShareScreen.h>

#include <future>
#include <set>

#include "CanvasTest.h"

namespace vantoria::testing {
namespace {

constexpr Vec2 kStickerAt{740, 400};
// 100 units below the sticker, near enough for the frame of a label placed here to reach over part
// of the sticker.
constexpr Vec2 kBelowTheSticker{740, 300};
constexpr Vec2 kLabelAt{420, 200};
constexpr Vec2 kWatermarkAt{735, 157};
constexpr const char* kFirstCopy = "Image_Save_1.png";
constexpr const char* kCopyCount = "isSavePhotodone_full";

/// The pixel of the home gallery's copy that shows a point of the share screen.
Color4B copyPixel(const Image& copy, Vec2 point) {
    // The copy's left and bottom edges are at x = 188 and y = 192 of the share screen. Screen y
    // grows upwards and rows count downwards, so y = 192 gives row 519 and y = 711 gives row 0.
    return copy.at(static_cast<int>(point.x) - 188, 520 - (static_cast<int>(point.y) - 192) - 1);
}

class SavingTest : public OnBothCanvases {
protected:
    // The first own page is saved with the number 2 in its name while its count becomes 1; for a
    // picture of category 2, name and count are both 1.
    static std::string firstFile() { return isOwnPage() ? "SavePhoto__2.png" : "SavePhoto2_1.png"; }
    static std::optional<int> pictureCount(Game& game) {
        // An own page has no count apart from that of the gallery copies, so both are read from
        // the same key.
        return isOwnPage() ? game.stored(kCopyCount) : game.stored("isSavePhotodone2");
    }

    /// The pictures of the data folder.
    std::set<std::string> pictures() const {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(game.data.path())) {
            if (file.path().extension() == ".png") names.insert(file.path().filename());
        }
        return names;
    }

    /// As if nothing had ever been saved.
    void openAsNew() {
        // Clearing the counts is not enough for a picture: a number whose file exists is passed
        // over, so the old file would push the next save to another name.
        game.data.write("settings.ini", "");
        std::filesystem::remove(game.data.path() / firstFile());
        open();
    }

    /// From the colouring stage to the one whose done saves.
    void goToLastStage() {
        // An own page is saved from the colouring stage, which comes second there. A picture is
        // saved from the stage of stickers and labels.
        if (!isOwnPage()) goToItems();
    }

    void addLabel(const std::string& text, Vec2 at = kLabelAt) {
        game.choose(kTextButton);
        game.placeItem(isOwnPage() ? "PA_LineLabeltext_1.png" : "PA_Labeltext_1.png", at);
        // Two taps 0.1 s apart open the label for typing, which has to happen before the text is
        // sent.
        game.choose(at, 0.1);
        game.choose(at);
        Game::type(text);
        game.choose("editbox_done_icon.png");
    }

    /// A sticker, a label, a pattern if the canvas has any, a fill, and a stroke with its middle erased.
    void useEverything() {
        goToItems();
        addSticker(kStickerAt);
        addLabel("Mia", kBelowTheSticker);
        if (!isOwnPage()) game.choose("PA_patternthumb_2.png");
        goToColouring();
        fillAndDraw();
        // The first tap opens the eraser's size popup, the drag along its bar makes the eraser
        // smaller, and the second tap closes the popup. The eraser then takes out only the middle
        // of the blue stroke and leaves blue on both sides.
        game.choose(kEraserTool);
        game.drag({{800, 377}, {730, 377}});
        game.choose(kEraserTool);
        stroke(spot);
    }

    /// Saves with as much as possible lying over the paper.
    Image saveAmidClutter() {
        // Opens the size popup over the paper. On an own page the save happens with it open; for a
        // picture the change of stage removes it, so the sticker panel and two item frames take
        // its place.
        game.choose(kEraserTool);
        if (!isOwnPage()) {
            goToItems();
            game.choose(kStickerButton);
            game.choose(kBelowTheSticker);
            // The offset gives (700, 330), a point of the sticker that the label's frame covers.
            // The label is tapped first so that its frame is already up when the sticker gets its
            // own.
            game.choose(kBelowTheSticker + Vec2{-40, 30});  // the sticker, within the label's frame
            EXPECT_TRUE(Game::shows("transperant_Back.png") && Game::shows("lbl_transparent.png"));
        }
        game.tapDone();
        return game.readPicture(firstFile());
    }
};

RUN_ON_BOTH_CANVASES(SavingTest);

TEST_P(SavingTest, TheFileHoldsAllThatIsOnThePaperAndNoPanelOrFrame) {
    open();
    useEverything();
    const Image onScreen = game.drawing();
    const Image saved = saveAmidClutter();

    ASSERT_EQ(saved.size, (PixelSize{678, 520}));
    EXPECT_EQ(saved.at(0, 0), Color4B{});
    // Three depths of one stroke: beside it the red fill, 7 units from its middle the blue that
    // the small eraser left, and in its middle red again, because erasing a stroke uncovers the
    // fill.
    EXPECT_EQ(canvasPixel(saved, spot + kBesideTheStroke), withAlpha(kRed.colour));
    EXPECT_EQ(canvasPixel(saved, spot + Vec2{0, 7}), withAlpha(kBlue.colour));
    EXPECT_EQ(canvasPixel(saved, spot), withAlpha(kRed.colour));
    EXPECT_THAT(game.warnings, ::testing::IsEmpty());

    // A picture gains a watermark and nothing else; an own page gains nothing at all.
    const std::optional<Rect> gained = changedArea(onScreen, saved);
    ASSERT_EQ(gained.has_value(), !isOwnPage());
    if (gained) {
        EXPECT_THAT(gained->centre(), IsNear(kWatermarkAt, 4));
        EXPECT_LT(gained->size().y, 30);
    }
}

TEST_P(SavingTest, AStickerAndTheTypedWordsAreInTheFileWhereTheyWerePut) {
    // Each call starts from nothing, so the runs differ only in what decorate() adds and save
    // under the same name. The area that differs between two files is then the item itself.
    const auto savedAfter = [this](const std::function<void()>& decorate) {
        openAsNew();
        goToItems();
        decorate();
        goToColouring();
        goToLastStage();
        game.tapDone();
        return game.readPicture(firstFile());
    };

    const Image plain = savedAfter([] {});
    const Image withSticker = savedAfter([this] { addSticker(kStickerAt); });
    EXPECT_THAT(changedArea(plain, withSticker).value().centre(), IsNear(kStickerAt, 25));

    // Two labels in the same place differ only in their words, so what changes between the files
    // is the text and not the label's own picture.
    const Image mia = savedAfter([this] { addLabel("Mia"); });
    const Image tom = savedAfter([this] { addLabel("Tom"); });
    EXPECT_THAT(changedArea(mia, tom).value().centre(), IsNear(kLabelAt, 15));
}

TEST_P(SavingTest, TheFileIsTheSameAtAnyWindowSize) {
    std::vector<Image> files;
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{500, 900}}) {
        // The size has to be set before the canvas is opened, since the canvas is laid out for the
        // window it opens in.
        game.windowSize = size;
        openAsNew();
        useEverything();
        game.screen();
        files.push_back(saveAmidClutter());
    }
    EXPECT_EQ(files.front(), files.back());
}

TEST_P(SavingTest, TheShareScreenFollowsAndOnlyAPictureWaitsBehindAVeil) {
    open();
    goToLastStage();
    // Times from the tap: no file at 0.25 s, the file at 0.4 s. An own page is still on the canvas
    // at 0.55 s and gone at 0.65 s; a picture, behind its veil, at 1.05 s and 1.15 s.
    game.choose(kDoneIcon, 0.25);
    EXPECT_FALSE(game.data.has(firstFile()));
    game.wait(0.15);
    EXPECT_TRUE(game.data.has(firstFile()));
    EXPECT_EQ(Game::shows("Loading.png"), !isOwnPage());

    game.wait(isOwnPage() ? 0.15 : 0.65);
    EXPECT_TRUE(isOnCanvas());
    game.wait(0.1);
    EXPECT_TRUE(Game::isOn<ShareScreen>());
}

TEST_P(SavingTest, AFailedSaveOfThePictureOrItsCopyKeepsAndCountsNothingAndLeavesTheWorkIntact) {
    // The copy is written first; each write ends with a rename.
    for (const auto& [failing, renamesBefore] : {std::pair{"the copy", 0}, {"the picture", 1}}) {
        SCOPED_TRACE(failing);
        // Clears what the previous pass saved, then puts a plain green picture under the name in
        // question, so that a failed save that touched it would show.
        for (const std::string& name : pictures()) std::filesystem::remove(game.data.path() / name);
        game.data.write("settings.ini", "");
        const Image earlier = flatImage({678, 520}, withAlpha(kGreen.colour));
        game.writePicture(firstFile(), earlier);
        open();
        fillAndDraw();
        goToLastStage();
        const Image screen = game.screen();
        const std::set<std::string> before = pictures();

        // Fails the writes that come after the given number of renames. With 0 the copy fails at
        // once; with 1 the copy is written and renamed and the picture fails, so the copy already
        // made has to be taken back. The counter lives in the lambda, hence mutable.
        game.disk.fails = [renames = 0, renamesBefore](FaultyDisk::Call call) mutable {
            if (call == FaultyDisk::Call::Rename) ++renames;
            return call == FaultyDisk::Call::Write && renames == renamesBefore;
        };
        game.tapDone();
        ASSERT_TRUE(isOnCanvas());
        EXPECT_EQ(game.screen(), screen);
        // The exchange empties the list, so that the second pass sees only its own warnings.
        EXPECT_THAT(std::exchange(game.warnings, {}),
                    ::testing::Contains(::testing::ContainsRegex("cannot write.*No space left")));
        EXPECT_EQ(pictures(), before);
        EXPECT_EQ(game.readPicture(firstFile()), earlier);
        EXPECT_EQ(game.stored(kCopyCount), std::nullopt);
        EXPECT_EQ(game.stored("isSavePhotodone2"), std::nullopt);

        // With the disk working again, the same done must succeed from the same stage, with no
        // step to repeat.
        game.disk.fails = {};
        game.tapDone();
        ASSERT_TRUE(Game::isOn<ShareScreen>());
        EXPECT_EQ(game.colourAt(onShareScreen(spot)), kBlue.colour);
        EXPECT_EQ(game.stored(kCopyCount), 1);
        EXPECT_EQ(pictureCount(game), isOwnPage() ? 1 : 2) << "the earlier picture keeps its number";
    }
}

TEST_P(SavingTest, WhileTheFilesAreWrittenTheCanvasTakesNoTapAndOneDoneMakesOnePicture) {
    openAsNew();
    fillAndDraw();
    goToLastStage();

    // A slow disk: the worker does nothing for three seconds of frames.
    std::promise<void> diskReady;
    // The job occupies the worker until diskReady is set, so the writing of the files has to queue
    // behind it.
    auto held = worker().run([ready = diskReady.get_future()] { ready.wait(); });
    game.workerTakesNoTime = false;
    game.tap(kDoneIcon);
    for (int second = 0; second < 3; ++second) {
        game.wait(1);
        // In each of the three seconds every way out is tried: the back icon, a second done, and
        // the back key. Any that got through would show as another screen, another stage or an
        // extra file.
        game.choose(kBackIcon, 0.1);
        game.choose(kDoneIcon, 0.1);
        Game::pressBack();
    }
    ASSERT_TRUE(isOnCanvas());
    EXPECT_EQ(Game::shows("Sricker_Button.png"), !isOwnPage()) << "still in the stage that saves";
    diskReady.set_value();
    // Waits until the blocking job has really ended before the worker is again treated as taking
    // no time.
    held.get();
    game.workerTakesNoTime = true;

    game.wait(1);
    ASSERT_TRUE(Game::isOn<ShareScreen>());
    EXPECT_EQ(game.colourAt(onShareScreen(spot)), kBlue.colour);
    // Exactly one picture and one gallery copy, in spite of the extra taps on done.
    EXPECT_EQ(pictures(), (std::set<std::string>{firstFile(), kFirstCopy}));
    EXPECT_EQ(game.stored(kCopyCount), 1);
    EXPECT_EQ(pictureCount(game), 1);

    // The copy is the picture as the share screen shows it.
    const Image copy = game.readPicture(kFirstCopy);
    EXPECT_EQ(copyPixel(copy, onShareScreen(spot)).rgb(), kBlue.colour);
    EXPECT_EQ(copyPixel(copy, onShareScreen(spot + kBesideTheStroke)).rgb(), kRed.colour);
}

TEST_P(SavingTest, TheDoneThatSavesIsKeptByAnEndAtAnyMomentWithItsOneGalleryCopy) {
    // Each run starts without the two files and the counts. The result says whether the picture
    // was on the disk before quit(), so that a save completed by quitting can be told from one
    // that was already there.
    const auto endAfterDone = [this](double seconds) {
        game.data.write("settings.ini", "");
        for (const std::string& file : {firstFile(), std::string{kFirstCopy}}) {
            std::filesystem::remove(game.data.path() / file);
        }
        open();
        fillAndDraw();
        goToLastStage();
        game.tap(kDoneIcon);
        game.wait(seconds);
        const bool saved = game.data.has(firstFile());
        game.quit();
        return saved;
    };
    const auto picture = [this](const std::string& file) {
        // A file that is absent gives nullopt, which then fails the comparison with the first run
        // instead of stopping the test on a failed read.
        return game.data.has(file) ? std::optional{game.readPicture(file)} : std::nullopt;
    };
    // The save is made 0.3 s after the tap and written in the frame after.
    constexpr double kSaving = 0.3 - kFrame;

    // On the share screen.
    ASSERT_TRUE(endAfterDone(isOwnPage() ? 1 : 1.5));
    const auto saved = picture(firstFile());
    const auto copy = picture(kFirstCopy);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(copy);
    EXPECT_EQ(game.stored(kCopyCount), 1);
    EXPECT_EQ(pictureCount(game), 1);

    // The ends fall before the save is made, when it is made but not yet written, and after the
    // writing. Only the third finds the file before quitting, yet all must leave the same picture,
    // one copy and counts of 1.
    for (const double seconds : {0.1, kSaving, kSaving + 2 * kFrame}) {
        SCOPED_TRACE(format("ended %g s after the tap", seconds));
        EXPECT_EQ(endAfterDone(seconds), seconds > kSaving);
        EXPECT_EQ(picture(firstFile()), saved);
        EXPECT_EQ(picture(kFirstCopy), copy);
        EXPECT_FALSE(game.data.has("Image_Save_2.png"));
        EXPECT_EQ(game.stored(kCopyCount), 1);
        EXPECT_EQ(pictureCount(game), 1);
    }
}

using PictureSavingTest = CanvasTest;

TEST_F(PictureSavingTest, ThePatternLiesBehindThePictureAndOutlastsAReturnToColouring) {
    open(Kind::Picture);
    game.tapDone();
    game.choose("PA_patternthumb_2.png");
    // Going back to colouring takes its full change of stage, during which taps are ignored, so
    // the wait must outlast it. Of the two dones that follow, the first returns to the stickers
    // and the second saves.
    game.choose(kBackIcon, 2.6);
    game.tapDone();
    game.tapDone();

    const Image saved = game.readPicture("SavePhoto2_1.png");
    const Image pattern = readPng(game.assets / "PA_usepattern_2.png").value();
    // 280 units left of the pattern's centre is beside the picture.
    EXPECT_EQ(canvasPixel(saved, {540 - 280, 379}),
              pattern.at(pattern.size.width / 2 - 280, pattern.size.height / 2 - 1));
    // If this point of the pattern were white, the match above would not tell the pattern from
    // bare paper. The white at the middle of the picture in turn shows that the pattern lies
    // behind it.
    EXPECT_NE(canvasPixel(saved, {540 - 280, 379}).rgb(), kWhite);
    EXPECT_EQ(canvasPixel(saved, spot).rgb(), kWhite);
}

TEST_F(PictureSavingTest, APictureTakesTheNextNumberOfItsCategoryThatHasNoFile) {
    // The count of 10 makes 11 the next number, but that file exists, so the picture becomes 12
    // and so does the count. The 50 belongs to category 2 and must neither be used nor changed.
    game.data.write("settings.ini", "isSavePhotodone8=10\nisSavePhotodone2=50\n");
    // Plain text instead of an image: any overwriting would show in a simple comparison.
    game.data.write("SavePhoto8_11.png", "an earlier picture");
    game.openPicture(8, 9);
    game.tapDone();
    game.tapDone();

    EXPECT_EQ(game.data.read("SavePhoto8_11.png"), "an earlier picture");
    EXPECT_TRUE(game.data.has("SavePhoto8_12.png"));
    EXPECT_EQ(game.stored("isSavePhotodone8"), 12);
    EXPECT_EQ(game.stored("isSavePhotodone2"), 50);
}

}  // namespace
}  // namespace vantoria::testing
