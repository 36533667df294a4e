// Choosing a colour, mixing one, and what the palette remembers.
#include "CanvasTest.h"

namespace vantoria::testing {
namespace {

constexpr const char* kTick = "colortickmark.png";
// The mix that the picker offers when it is opened and Done is chosen with no drag in between,
// which is what keepFirstMix() does.
constexpr Color3B kFirstMix{37, 46, 252};
// Taking the smallest channel, 37, off each of (37, 46, 252) gives (0, 9, 215), and scaling by
// 255/215 gives (0, 10.7, 255), hence 11 for the green.
constexpr Color3B kPureBlue{0, 11, 255};  // The first mix at full strength: it has no red.

class PaletteTest : public OnBothCanvases {
protected:
    // The settings have to be written before open(), so that the canvas starts from them.
    void openWith(const std::string& storedSettings) {
        game.data.write("settings.ini", storedSettings);
        open();
    }

    // The sign gives the direction and the size the number of taps: -1 taps the previous arrow
    // once, and 0 taps nothing. It taps on even at the first or last page, which the test of the
    // ends relies on.
    void turnPages(int count) {
        for (int turn = 0; turn < std::abs(count); ++turn)
            game.choose(count > 0 ? "leftpanel_next.png" : "leftpanel_prev.png");
    }

    /// Leaves the picker open.
    void mixPureBlue() {
        // Callers have to finish with kPickerDone to keep the mix, or with kPickerClose or the
        // back key to drop it.
        game.choose(kCustomColourButton);
        game.drag({{450, 400}, {700, 700}});
    }

    void keepFirstMix() {
        game.choose(kCustomColourButton);
        game.choose(kPickerDone);
    }

    // The tick belongs 2 units higher than the centre of its swatch. Whether it shows is asked
    // first, so its position is looked up only when there is one.
    static bool ticks(int slot) {
        return Game::shows(kTick) && (Game::where(kTick) - swatchSpot(slot) - Vec2{0, 2}).length() < 0.5;
    }

    /// The swatch that shows at a slot's spot while the palette is at rest on its page.
    static const Sprite& swatchOf(int slot) {
        // All swatches share one picture, so the position is what tells them apart. A swatch more
        // than a unit from the spot, as while a page slides, does not match, and the throw then
        // names the slot that was wanted.
        for (const Sprite* swatch : Game::sprites("color_Round.png")) {
            if ((Game::centreOf(*swatch) - swatchSpot(slot)).length() <= 1) return *swatch;
        }
        throw std::runtime_error("no swatch shows at the spot of " + std::to_string(slot));
    }
};

RUN_ON_BOTH_CANVASES(PaletteTest);

TEST_P(PaletteTest, ASwatchOfAnyPageGivesThePencilItsColourAndTakesTheTick) {
    open();
    EXPECT_EQ(pencilColour(), kLime.colour);
    // One swatch from each of the first five pages, in page order because each pass ends by
    // turning one page. With 12 slots to a page, slot 30 is on page (30 - 1) / 12 + 1 = 3.
    for (const Swatch swatch : {kRed, Swatch{13, {39, 114, 110}}, Swatch{30, {234, 187, 0}},
                                Swatch{43, {48, 88, 125}}, Swatch{60, {156, 185, 78}}}) {
        SCOPED_TRACE(swatch.slot);
        pick(swatch);
        EXPECT_EQ(pencilColour(), swatch.colour);
        EXPECT_TRUE(ticks(swatch.slot));
        EXPECT_EQ(game.stored("Color_Touch_Value"), swatch.slot);
        turnPages(1);
    }
}

TEST_P(PaletteTest, TheArrowsStopAtTheEndsAndEmptySlotsCannotBeChosen) {
    open();
    game.audio.effects.clear();
    // The tap backwards on page 1 does nothing, and of the twelve taps forwards eleven turn a
    // page, from 1 to 12. That makes the eleven sounds expected below; neither the stopped arrows
    // nor the empty slot 144 adds one.
    turnPages(-1);
    turnPages(12);
    game.choose(swatchSpot(144));

    EXPECT_EQ(game.stored("Next_Previous_count"), 12);
    EXPECT_EQ(game.audio.effects, std::vector<std::string>(11, "TapSound.mp3"));
    EXPECT_EQ(pencilColour(), kLime.colour);
}

TEST_P(PaletteTest, ASwatchTappedWhileThePageTurnsIsOneOfTheNewPage) {
    open();
    // A quarter of a second leaves the page still turning. Slot 15 is third on page 2, where slot
    // 3 stands on page 1, so the colour reveals which page answered the tap.
    game.choose("leftpanel_next.png", 0.25);
    game.choose(swatchSpot(15));
    EXPECT_EQ(pencilColour(), (Color3B{255, 98, 98}));
}

TEST_P(PaletteTest, TheTickShowsOnlyOnThePageOfTheSelectedColour) {
    open();
    EXPECT_TRUE(ticks(1));
    // Runs after every frame of both turns, so it also catches a tick that shows for a moment over
    // the wrong page. Swatches that are not at the spot of slot 1 are passed over, since they may
    // still be sliding.
    game.afterFrame = [] {
        if (!Game::shows(kTick)) return;
        for (const Sprite* swatch : Game::sprites("color_Round.png")) {
            if ((Game::centreOf(*swatch) - swatchSpot(1)).length() > 1) continue;
            ASSERT_EQ(swatch->color(), kLime.colour) << "under the tick";
        }
    };
    turnPages(1);
    EXPECT_FALSE(Game::shows(kTick));
    turnPages(-1);
    EXPECT_TRUE(ticks(1));
}

TEST_P(PaletteTest, ARelaunchBringsBackThePageAndTicksTheSelectionNotTheColourMixedLast) {
    // Three places that must not be confused: the last mixed slot, 61, is on page 6, the selected
    // slot, 12, is on page 1, and the palette was left on page 2. Hence one page back to find the
    // tick.
    openWith("create_custom_color=61\nColor_Value_R61=9\nColor_Touch_Value=12\nNext_Previous_count=2\n");
    EXPECT_FALSE(Game::shows(kTick));
    turnPages(-1);
    EXPECT_TRUE(ticks(12));
    EXPECT_EQ(pencilColour(), kRed.colour);
}

TEST_P(PaletteTest, AMixedColourIsKeptInTheFirstFreeSlotAndSelected) {
    open();
    mixPureBlue();
    int replacements = 0;
    // Returning false lets each disk call go ahead; the hook only counts renames. A single rename
    // means that the six values checked below reach the disk together.
    game.disk.fails = [&](FaultyDisk::Call call) {
        replacements += call == FaultyDisk::Call::Rename ? 1 : 0;
        return false;
    };
    game.choose(kPickerDone);

    EXPECT_EQ(replacements, 1);
    EXPECT_TRUE(ticks(61));
    EXPECT_EQ(swatchOf(61).color(), kPureBlue);
    EXPECT_EQ(swatchOf(61).opacity(), 255);
    EXPECT_EQ(pencilColour(), kPureBlue);
    EXPECT_EQ(Game::sprites("color_Add.png").at(0)->color(), kPureBlue);
    // Slots 1 to 60 hold the ready colours, so the first mix goes to 61, which is the first slot
    // of page (61 - 1) / 12 + 1 = 6.
    for (const auto& [key, value] : {std::pair{"Color_Value_R61", 0},
                                     {"Color_Value_G61", 11},
                                     {"Color_Value_B61", 255},
                                     {"create_custom_color", 61},
                                     {"Color_Touch_Value", 61},
                                     {"Next_Previous_count", 6}}) {
        EXPECT_EQ(game.stored(key), value) << key;
    }
}

TEST_P(PaletteTest, AColourWithNoRedComesBackAfterARelaunchAndTheNextGoesBesideIt) {
    // A red of 0 is a stored value and must not make the slot count as empty. Slot 72 is the last
    // of page 6, so the next mix opens page 7, and the test has to turn back one page to reach 72.
    openWith("create_custom_color=72\nColor_Value_R72=0\nColor_Value_G72=128\nColor_Value_B72=255\n");
    keepFirstMix();
    EXPECT_TRUE(ticks(73));

    turnPages(-1);
    game.choose(swatchSpot(72));
    EXPECT_EQ(pencilColour(), (Color3B{0, 128, 255}));
}

TEST_P(PaletteTest, KeepingAMixedColourLeavesTheFillToolInHand) {
    open();
    game.choose(kFillTool);
    keepFirstMix();
    // White means that the stroke left no mark, because the pencil was not taken up. The tap that
    // follows shows that the fill has the new colour all the same.
    EXPECT_EQ(pencilColour(), kWhite);
    game.tap(spot);
    EXPECT_EQ(game.colourAt(spot), kFirstMix);
}

TEST_P(PaletteTest, ClosingThePickerKeepsNothingButItReopensWithTheSameMix) {
    open();
    mixPureBlue();
    game.choose(kPickerClose);
    EXPECT_EQ(pencilColour(), kLime.colour);

    game.choose(kCustomColourButton);
    pressBack();
    EXPECT_EQ(pencilColour(), kLime.colour);
    EXPECT_EQ(game.stored("create_custom_color"), std::nullopt);

    // No drag since the first opening: the mix has survived both ways of closing, the button and
    // the back key.
    game.choose(kCustomColourButton);
    game.choose(kPickerDone);
    EXPECT_EQ(pencilColour(), kPureBlue);
}

TEST_P(PaletteTest, AFullPaletteStartsOverAtItsFirstMixedSlotOnlyAfterAYes) {
    // With 143 as the last slot used, one more mix still fits, into 144, and no question is asked.
    // Only the next one finds the palette full.
    openWith("create_custom_color=143\nColor_Value_R61=61\nColor_Value_R62=62\n");
    keepFirstMix();
    EXPECT_TRUE(ticks(144));

    mixPureBlue();
    game.choose(kPickerDone);
    game.choose(kNoButton);
    game.choose(kCustomColourButton);
    game.choose(kPickerDone);
    // The question is refused twice, with its button and with the back key. The old red of 61
    // shows that neither overwrote the slot.
    pressBack();
    EXPECT_EQ(game.stored("Color_Value_R61"), 61);

    game.choose(kCustomColourButton);
    game.choose(kPickerDone);
    game.choose(kYesButton);
    EXPECT_TRUE(ticks(61));
    EXPECT_EQ(game.stored("Color_Touch_Value"), 61);

    // Starting over replaces one slot at a time: 61 has the new mix while 62 keeps its old colour,
    // its absent green and blue read as 0. The next mix then goes to 62 without a question.
    game.choose(swatchSpot(62));
    EXPECT_EQ(pencilColour(), (Color3B{62, 0, 0}));
    game.choose(swatchSpot(61));
    EXPECT_EQ(pencilColour(), kPureBlue);
    keepFirstMix();
    EXPECT_EQ(game.stored("create_custom_color"), 62);
}

TEST_P(PaletteTest, StoredValuesOutsideTheirRangesCountAsAbsent) {
    // The first set lies just above the ranges (slots to 144, pages to 12, channels to 255), the
    // second below them. A last mixed slot of 12 is too low because mixes begin at 61.
    for (const char* damaged :
         {"Color_Touch_Value=145\nNext_Previous_count=13\ncreate_custom_color=145\nColor_Value_R62=256\n",
          "Color_Touch_Value=-1\nNext_Previous_count=-1\ncreate_custom_color=12\nColor_Value_R62=-1\n"}) {
        SCOPED_TRACE(damaged);
        openWith(std::string(damaged) + "Color_Value_R63=63\nColor_Value_G63=300\nColor_Value_B63=7\n");
        EXPECT_TRUE(ticks(1));
        EXPECT_EQ(pencilColour(), kLime.colour);

        keepFirstMix();
        game.choose(swatchSpot(62));
        // Slot 62 has nothing but an unusable red, so it stays empty, and tapping it leaves 61
        // selected. In slot 63 only the green of 300 is dropped and read as 0, while red and blue
        // stand.
        EXPECT_EQ(game.stored("Color_Touch_Value"), 61);
        game.choose(swatchSpot(63));
        EXPECT_EQ(pencilColour(), (Color3B{63, 0, 7}));
    }
}

TEST_P(PaletteTest, TheOtherCanvasSharesTheColoursButNotTheToolInHand) {
    open();
    keepFirstMix();
    game.choose(kFillTool);
    leaveForCategories();
    enter(isOwnPage() ? Kind::Picture : Kind::OwnPage);

    // The tick at 61 also shows that the other canvas opened on page 6. A pencil that draws shows
    // that the fill, in hand on the first canvas, was not carried over.
    EXPECT_TRUE(ticks(61));
    EXPECT_EQ(pencilColour(), kFirstMix);
}

}  // namespace
}  // namespace vantoria::testing
