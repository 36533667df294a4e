// The pencil, the fill and the eraser, and the sliders that size them.
#include "CanvasTest.h"

namespace vantoria::testing {
namespace {

// On each popup's panel, away from the knob.
constexpr Vec2 kPencilSlider{800, 577};
constexpr Vec2 kEraserSlider{800, 377};

// Counts exact matches of red, green and blue and ignores the alpha, so the blended pixels at the
// edge of a line or stroke belong to neither colour.
int pixelsOf(const Image& image, Color3B colour) {
    int count = 0;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) count += image.at(x, y).rgb() == colour ? 1 : 0;
    }
    return count;
}

class ToolsTest : public OnBothCanvases {
protected:
    // toX is a position on the screen. To reach a given size, pass a position on the popup's bar
    // through onScreen() first.
    void slide(Vec2 slider, double toX) { game.drag({slider, {toX, slider.y}}); }
    static double previewScale() { return Game::sprites("PA_Brush_size.png").at(0)->scale().x; }

    /// Where the open size popup shows a point of its own row on the screen.
    static double onScreen(double popupX) {
        // The knob is a child of the popup, so the popup's own transform turns a position in its
        // row into one on the screen, whatever its place and scale.
        const Node& popup = *Game::sprites("Bar_Drag_controll.png").at(0)->parent();
        return popup.toWorld().apply({popupX, 0}).x;
    }

    /// How thick a mark one stroke leaves.
    double strokeWidth() {
        const Image before = game.drawing();
        stroke(spot);
        // The extent runs from the first changed row to the last, so one is added to count both:
        // rows 10 to 14 differ by 4 but are 5 rows.
        return changedArea(before, game.drawing()).value().size().y + 1;
    }
};

RUN_ON_BOTH_CANVASES(ToolsTest);

TEST_P(ToolsTest, TheToolsTappedDecideWhatADragAndAReleaseDo) {
    // A green finger goes over a blue stroke on a red fill.
    struct Case {
        // The two colours are read at different moments: strokeAfterDrag in the middle of the
        // stroke while the finger is still down, fillAfterRelease beside the stroke once it has
        // lifted.
        const char* story;
        std::vector<Vec2> taps;
        Color3B strokeAfterDrag;
        Color3B fillAfterRelease;
    };
    const Color3B drawn = kGreen.colour, erased = kRed.colour, strokeKept = kBlue.colour;
    const Color3B filled = kGreen.colour, whitened = kWhite, fillKept = kRed.colour;
    const Vec2 swatch = swatchSpot(kGreen.slot);
    // A pencil changes only the stroke, a fill only the area around it, and an eraser whitens the
    // fill on release. In the last case the drag draws and the release fills as well, so both
    // colours come out green.
    const std::vector<Case> cases{
        {"pencil", {}, drawn, fillKept},
        {"fill", {kFillTool}, strokeKept, filled},
        {"eraser", {kEraserTool, kEraserTool}, erased, whitened},
        {"a touch on the paper takes up the pencil", {kFillTool, kPencilTool}, drawn, fillKept},
        {"a swatch takes up the eraser", {kEraserTool, swatch}, erased, whitened},
        {"the eraser's popup gives way to the pencil's", {kEraserTool, kPencilTool}, drawn, fillKept},
        {"the fill drops an open eraser", {kEraserTool, kFillTool}, strokeKept, filled},
        {"clear drops the eraser", {kEraserTool, kEraserTool, kClearTool, kNoButton}, strokeKept, filled},
        {"and uncovers a pencil under it", {kEraserTool, swatch, kClearTool, kNoButton}, drawn, filled},
    };

    open();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.story);
        // Every case shares one canvas, so the red fill and the blue stroke are put back first.
        // This also has to leave the pencil in hand, because the first case taps no tool at all.
        fillAndDraw();
        pick(kGreen);
        for (const Vec2 tap : test.taps) game.choose(tap);

        beginStroke(spot);
        EXPECT_EQ(game.colourAt(spot), test.strokeAfterDrag);
        Game::release(spot);
        EXPECT_EQ(game.colourAt(spot + kBesideTheStroke), test.fillAfterRelease);
    }
}

TEST_P(ToolsTest, AFillShowsInTheNextFrameAndStopsAtTheLines) {
    open();
    const Image bare = game.drawing();
    game.choose(kFillTool);
    Game::press(spot);
    // A press alone changes nothing, because the fill waits for the release.
    EXPECT_EQ(game.drawing(), bare);
    Game::release(spot);

    const Image filled = game.drawing();
    EXPECT_EQ(canvasPixel(filled, spot).rgb(), kLime.colour);
    // Paper beyond the lines must stay white, and the number of black pixels must be the same as
    // before, so the fill neither leaks nor eats into the lines.
    EXPECT_GT(pixelsOf(filled, kWhite), 1000);
    EXPECT_EQ(pixelsOf(filled, kBlack), pixelsOf(bare, kBlack));
}

TEST_P(ToolsTest, AStrokeLandsEightUnitsBelowTheFinger) {
    open();
    const Image bare = game.drawing();
    // The finger travels 8 units above the spot, from 8 left of it to 9 right and back, so the
    // mark has to centre on the spot to within a unit.
    game.drag({spot + Vec2{-8, 8}, spot + Vec2{9, 8}, spot + Vec2{-8, 8}});
    EXPECT_THAT(changedArea(bare, game.drawing()).value().centre(), IsNear(spot, 1));
}

TEST_P(ToolsTest, AQuickLineAtTheSmallestSizeHasNoGaps) {
    open();
    game.choose(kPencilTool);
    // Position 730 of the bar is in the stretch of the smallest size, 0.3. The tap after it closes
    // the popup.
    slide(kPencilSlider, onScreen(730));
    game.choose(kPencilTool);
    // Two moves of 20 units, with a stamp about 7 units across.
    game.drag({spot + Vec2{-20, 8}, spot + Vec2{0, 8}, spot + Vec2{20, 8}});

    const Image drawn = game.drawing();
    std::vector<double> gaps;
    // Stamps only at the ends of the 20-unit moves would leave about 13 bare units between them.
    // The check covers 16 units each way and so keeps clear of the rounded ends of the line.
    for (double x = -16; x <= 16; ++x) {
        if (canvasPixel(drawn, spot + Vec2{x, 0}).rgb() != kLime.colour) gaps.push_back(x);
    }
    EXPECT_THAT(gaps, ::testing::IsEmpty());
}

TEST_P(ToolsTest, ScribblingAllOverCoversThePaperButNeitherTheLinesNorTheScreenAroundIt) {
    open();
    const Color3B outside = game.colourAt({180, 380});
    const Image bare = game.drawing();
    // The rows are 10 units apart and run past the paper on both sides, where nothing may be
    // coloured. Adding 0.0 makes y a double, as the braces do not accept an int variable there.
    for (int y = 100; y < 660; y += 10) game.drag({{160, y + 0.0}, {910, y + 0.0}});

    const Image scribbled = game.drawing();
    EXPECT_GT(pixelsOf(scribbled, kLime.colour), pixelsOf(bare, kWhite) * 0.9);
    EXPECT_GT(pixelsOf(scribbled, kBlack), pixelsOf(bare, kBlack) * 0.9);
    EXPECT_EQ(game.colourAt({180, 380}), outside);
}

TEST_P(ToolsTest, ALongMoveIsOneDrawCallAndNeedsNoFile) {
    const std::filesystem::path link = game.data.path() / "assets";
    // The exchange passes the real folder as the target of the link and makes the game read
    // through the link. Removing the link later takes every asset away at once, while the folder
    // itself is untouched.
    std::filesystem::create_directory_symlink(std::exchange(game.assets, link), link);
    open();
    // Draws a frame while the files can still be read; after that the link is gone and every disk
    // call fails.
    game.screen();
    std::filesystem::remove(link);
    game.disk.fails = [](FaultyDisk::Call) { return true; };

    const std::size_t callsBefore = renderer().drawCalls();
    // A single move of 640 units, long enough to need many stamps, must still cost one draw call.
    game.drag({{220, spot.y + 8}, {860, spot.y + 8}});
    EXPECT_EQ(renderer().drawCalls() - callsBefore, 1);
    EXPECT_EQ(game.colourAt(spot), kLime.colour);
    EXPECT_THAT(game.warnings, ::testing::IsEmpty());
}

TEST_P(ToolsTest, ThePaperIgnoresTheHalfSecondAfterAToolOrASwatch) {
    open();
    // At 0.45 s the paper is still deaf, so the pencil leaves it white. In the second half the
    // ignored tap's own 0.1 s carries the time past the half second, and the next tap fills.
    game.choose(swatchSpot(kRed.slot), 0.45);
    EXPECT_EQ(pencilColour(), kWhite);
    game.wait(0.1);

    game.choose(kFillTool, 0.45);
    game.choose(spot, 0.1);
    EXPECT_EQ(game.colourAt(spot), kWhite);
    game.tap(spot);
    EXPECT_EQ(game.colourAt(spot), kRed.colour);
}

TEST_P(ToolsTest, OfTwoFingersThatLandTogetherOnlyTheLastChooses) {
    open();
    // Both fingers arrive in one event and leave in one event. The swatch of the later entry,
    // blue, has to win.
    const Touches fingers{{0, swatchSpot(kRed.slot)}, {1, swatchSpot(kBlue.slot)}};
    input().touchesBegan(fingers);
    input().touchesEnded(fingers);
    game.wait(1);
    EXPECT_EQ(pencilColour(), kBlue.colour);
}

TEST_P(ToolsTest, TheSliderHasNineSizesAndIgnoresWhatLiesBeyondItsEnds) {
    struct Step {
        double x;
        double scale;
    };
    open();
    game.choose(kPencilTool);
    EXPECT_EQ(previewScale(), 1);

    Game::press(kPencilSlider);
    // The order matters, because a position beyond an end has to keep the size before it: 724
    // keeps the 1.1 set at 890, and 891 keeps the 0.3 set at 725. The others stand on both sides
    // of a boundary, such as 880 for 1.1 and 879 for 1.0.
    for (const auto [x, scale] :
         {Step{890, 1.1}, {724, 1.1}, {879, 1.0}, {880, 1.1}, {866, 1.0}, {865, 0.9}, {851, 0.9},
          {850, 0.8},     {801, 0.8}, {800, 0.7}, {772, 0.7}, {771, 0.6}, {762, 0.6}, {761, 0.5},
          {752, 0.5},     {751, 0.4}, {741, 0.3}, {742, 0.4}, {725, 0.3}, {891, 0.3}}) {
        Game::moveTo({onScreen(x), kPencilSlider.y});
        EXPECT_DOUBLE_EQ(previewScale(), scale) << "at " << x;
    }
    // The last step, 891, is beyond the end, so the knob is still at the 725 of the step before
    // it.
    EXPECT_EQ(Game::sprites("Bar_Drag_controll.png").at(0)->position().x, 725);
}

TEST_P(ToolsTest, TheKnobStandsUnderATapOnTheBarAsDrawnAndEachOfTheNineSizesHasAStretchOfIt) {
    open();
    for (const Vec2 tool : {kPencilTool, kEraserTool}) {
        SCOPED_TRACE(tool == kPencilTool ? "pencil" : "eraser");
        game.choose(tool);
        const Sprite& barPicture = *Game::sprites("PA_bar_panel.png").at(0);
        // The picture's own bounds taken to the screen, so the test follows the bar as it is drawn
        // and not the numbers behind the slider.
        const Rect bar = barPicture.toWorld().bounds({{}, barPicture.contentSize()});

        // Every half unit of the bar, and a unit beyond each end. Before each tap the knob is sent to the
        // other half of the bar, clear of the finger.
        std::vector<double> across{bar.min.x - 1};
        for (int i = 0; i <= 2 * bar.size().x; ++i) across.push_back(bar.min.x + i * 0.5);
        across.push_back(bar.max.x + 1);
        std::map<double, double> sizeAt;
        std::vector<double> besideTheFinger, setFromBeyond;
        for (const double x : across) {
            const double y = bar.centre().y;
            // A target in the left half sends the knob to 10 units from the right end, and the
            // other way round.
            game.tap(Vec2{x < bar.centre().x ? bar.max.x - 10 : bar.min.x + 10, y});
            const Vec2 knobBefore = Game::where("Bar_Drag_controll.png");
            const double sizeBefore = previewScale();
            game.tap(Vec2{x, y});
            const Vec2 knob = Game::where("Bar_Drag_controll.png");
            // A knob that a tap bounces stays where it is, give or take the rounding of its scale.
            const bool moved = (knob - knobBefore).length() > 1e-9;
            // Beyond the ends neither the knob nor the size may change. On the bar, a knob that
            // moved has to stand exactly at the tapped x and at its old height.
            if (x < bar.min.x || x > bar.max.x) {
                if (moved || previewScale() != sizeBefore) setFromBeyond.push_back(x);
            } else if (moved) {
                if ((knob - Vec2{x, knobBefore.y}).length() > 1e-9) besideTheFinger.push_back(x);
                sizeAt[x] = previewScale();
            }
        }
        EXPECT_THAT(besideTheFinger, ::testing::IsEmpty());
        EXPECT_THAT(setFromBeyond, ::testing::IsEmpty());

        std::vector<double> sizes;
        // The map is sorted by position, so this walks the bar from left to right and merges equal
        // neighbours. A size that is skipped, or that appears in two separate stretches, breaks
        // the expected row of nine.
        for (const auto& [x, size] : sizeAt) {
            if (sizes.empty() || sizes.back() != size) sizes.push_back(size);
        }
        EXPECT_THAT(sizes, ::testing::Pointwise(::testing::DoubleEq(),
                                                {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1}));
    }
}

TEST_P(ToolsTest, ThePencilAndTheEraserEachHaveTheirOwnSize) {
    open();
    game.choose(kEraserTool);
    // Position 730 gives the eraser 0.3 and 885 gives the pencil 1.1. The eraser is set first, so
    // a shared size would show as a wide eraser mark.
    slide(kEraserSlider, onScreen(730));
    game.choose(kPencilTool);
    slide(kPencilSlider, onScreen(885));
    game.choose(kPencilTool);
    // The pencil has to go first: its stroke is what the eraser then cuts into at the same spot,
    // and on bare paper the eraser would leave nothing to measure.
    const double pencil = strokeWidth();
    takeUp(kEraserTool);
    const double eraser = strokeWidth();

    const double stamp = readPngSize(game.assets / "small_white_Round.png").value().height;
    EXPECT_NEAR(pencil, stamp * 1.1, 2);
    EXPECT_NEAR(eraser, stamp * 0.3, 2);
}

TEST_P(ToolsTest, TheEdgeOfAToolThatLiesOverItsSizePopupTakesTheSecondTap) {
    open();
    for (const Vec2 tool : {kPencilTool, kEraserTool}) {
        game.choose(tool);
        // 41 units left of the tool's centre the popup lies underneath. The tap has to reach the
        // tool, whose second tap closes the popup, and not the slider.
        game.choose(tool - Vec2{41, 0});
        EXPECT_FALSE(Game::shows("Sizepanel.png"));
    }
}

TEST_P(ToolsTest, ASliderDragThatStraysOverThePaperNeitherDrawsNorFills) {
    open();
    const Image bare = game.drawing();
    for (const char* inHand : {"pencil", "fill"}) {
        game.choose(kPencilTool);
        // The drag starts on the knob and lifts over the paper, where a pencil would have drawn on
        // the way and a fill would have coloured on release.
        game.drag({Game::where("Bar_Drag_controll.png"), spot});
        game.choose(kFillTool);
        EXPECT_EQ(game.drawing(), bare) << inHand;
    }
}

TEST_P(ToolsTest, ACancelledTouchLetsGoOfTheSliderAndFillsNothing) {
    open();
    game.choose(kFillTool);
    Game::press(spot);
    // A cancel ends the touch without counting as a release, so the pressed fill must not happen.
    input().cancelAllTouches();
    EXPECT_EQ(game.colourAt(spot), kWhite);

    game.choose(kPencilTool);
    // Position 780 lies between 772 and 800, the stretch of size 0.7. If the slider still held the
    // cancelled touch, the next drag, made away from the bar, would change that size.
    Game::press({onScreen(780), kPencilSlider.y});
    input().cancelAllTouches();
    game.drag({kOffThePaper, {730, kOffThePaper.y}});
    EXPECT_DOUBLE_EQ(previewScale(), 0.7);
}

}  // namespace
}  // namespace vantoria::testing
