// The colour picker, scaled as in its popup, with its centre in the middle of the screen.

#include <widgets/ColorPicker.h>

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Touches a colour picker at fixed points of the screen and compares the colour it then holds with
// the pixels shown or with known hues. The picker sits in a popup layer, so that tests can close
// the popup around it. Its reports of a change go to the same list, heard, as touches that it let
// through to the scene, and the tests count on both.
constexpr double kScale = 2.3;
// Its largest part is 200 and its smallest 40, with a hue of 30 degrees. The hues expected of the
// bar and the pure hue of the field follow from this.
constexpr Color3B kOrange{200, 120, 40};
constexpr Vec2 kInField = kMiddle + Vec2{-60, 40};
constexpr Vec2 kOnHueBar = kMiddle + Vec2{165, 0};

class Picking : public Stage {
protected:
    Picking() {
        picker.setScale(kScale);
        picker.onValueChanged(note("changed"));
    }

    Color3B colourAfterDrag(Vec2 from, Vec2 to) {
        drag({from, to});
        return picker.color();
    }

    // Has to stand before the picker, whose initialiser uses it, as members are made in the order
    // of their declaration.
    Layer& popup = add<Layer>(scene(), {});
    // The picker's position is not its visible centre. This offset, scaled like the picker, brings
    // the visible centre to kMiddle.
    ColorPicker& picker = add<ColorPicker>(popup, kMiddle + Vec2{53.5, 46} * kScale, kOrange);
};

TEST_F(Picking, ItShowsAtItsSizeAroundItsVisibleCentre) {
    const Rect lit = litArea();
    EXPECT_LT((lit.centre() - kMiddle).length(), 8);
    EXPECT_LT((lit.size() - Vec2{170, 150} * kScale).length(), 16);
    EXPECT_EQ(picker.color(), kOrange);
}

TEST_F(Picking, ATouchInTheFieldPicksTheColourShownThereBeforeAndAfterAChangeOfHue) {
    for (const Vec2 point : {kInField, kInField + Vec2{90, 70}}) {
        const Color3B shown = colourAt(point);
        tap(point);
        EXPECT_THAT(picker.color(), LooksLike(shown));
        // Changes the hue, so the second point is read from a field of other colours.
        tap(kOnHueBar);
    }
}

TEST_F(Picking, ADragOutOfTheFieldEndsAtWhiteBlackOrThePureHue) {
    // The finger ends far outside, and the pick stops at the nearest edge: top left is white, the
    // bottom black, and top right the full hue.
    EXPECT_EQ(colourAfterDrag(kInField, {0, 768}), kWhite);
    EXPECT_EQ(colourAfterDrag(kInField, {512, 0}), kBlack);
    // The hue of 30 degrees at full strength has its green halfway: 255 / 2 gives 128.
    EXPECT_THAT(colourAfterDrag(kInField, {1024, 768}), LooksLike(Color3B{255, 128, 0}));
}

TEST_F(Picking, TheBarGoesRoundTheHuesAndKeepsSaturationAndBrightness) {
    // The bar is 150 units long, 345 on the screen, so 60 degrees of hue take 57.5.
    constexpr double kSixth = 150 * kScale / 6;
    const std::vector<Color3B> hues{{200, 40, 40}, {200, 200, 40}, {40, 200, 40}, {40, 200, 200},
                                    {40, 40, 200}, {200, 40, 200}, {200, 40, 40}};
    // Three sixths below the middle is the lower end of the bar. Six steps lead to the upper end,
    // where the hue is red again.
    Vec2 point = kOnHueBar - Vec2{0, 3 * kSixth};
    for (const Color3B hue : hues) {
        EXPECT_THAT(colourAfterDrag(kOnHueBar, point), LooksLike(hue));
        point.y += kSixth;
    }
}

TEST_F(Picking, AFastMouseRepaintsTheFieldAtMostOnceAFrame) {
    struct Drag {
        const char* over;
        Vec2 from, to;
    };
    for (const auto& [over, from, to] : {Drag{"field", kInField, kInField + Vec2{90, 70}},
                                         Drag{"hue bar", kOnHueBar, kOnHueBar + Vec2{0, 150}}}) {
        press(from);
        // Draws what the press changed, so that its upload is not counted with those of the moves.
        screen();
        const std::size_t before = Texture::uploadCount();
        // All sixteen moves fall between two frames.
        for (int move = 1; move <= 16; ++move) moveTo(lerp(from, to, move / 16.0));
        screen();
        EXPECT_LE(Texture::uploadCount() - before, 1U) << over;
        release(to);
    }
}

TEST_F(Picking, ItReportsEachStepOfTheFirstFingerOnly) {
    press(kInField);
    press(kOnHueBar, 1);
    release(kOnHueBar, 1);
    moveTo(kMiddle);
    // The press and the move of the first finger. The second finger adds nothing, and lifting it
    // does not end the drag.
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(Picking, ItTakesNoTouchBesideItOrWhileItsPopupIsClosed) {
    // The scene hears a touch only if the picker has not taken it, so each miss leaves one line.
    scene().listen().touches.began = note("passed on");
    // The picker is 170 * 2.3 = 391 wide and reaches 195.5 to each side, so 220 is just beside it.
    tap(kMiddle + Vec2{220, 0});

    popup.setScale(0);
    tap(kMiddle);
    popup.setScale(1);

    popup.setVisible(false);
    tap(kMiddle);
    popup.setVisible(true);

    picker.setTouchEnabled(false);
    tap(kMiddle);
    // One line for each of the four taps, and no "changed" among them.
    EXPECT_EQ(heard, Lines(4, "passed on"));
    EXPECT_EQ(picker.color(), kOrange);
}

TEST_F(Picking, ClosingThePopupEndsADrag) {
    press(kInField);
    const Color3B picked = picker.color();
    // The finger is still down here, so the move that follows would go on with the drag if it had
    // not ended.
    picker.setTouchEnabled(false);
    moveTo(kMiddle);
    EXPECT_EQ(picker.color(), picked);
}

}  // namespace
}  // namespace vantoria::testing
