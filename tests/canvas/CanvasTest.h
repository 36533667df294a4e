// What the tests of colouring share: a way into either canvas, blank paper to work on, and the usual steps.
#pragma once

#include <gmock/gmock.h>

#include "support/Game.h"

namespace vantoria::testing {

enum class Kind { Picture, OwnPage };
void PrintTo(Kind kind, std::ostream* out);

struct Swatch {
    int slot;
    Color3B colour;
};

constexpr Swatch kLime{1, {214, 221, 30}};  ///< Selected on a fresh install.
constexpr Swatch kGreen{3, {86, 229, 0}};
constexpr Swatch kBlue{5, {36, 139, 200}};
constexpr Swatch kRed{12, {255, 0, 0}};

constexpr Vec2 kPickerDone{514, 596};
constexpr Vec2 kPickerClose{678, 601};
constexpr Vec2 kOffThePaper{512, 60};

/// From where a stroke lands to the finger that draws it.
constexpr Vec2 kFingerOffset{0, 8};

/// From the middle of a blank spot to a point of it that no stroke through the middle reaches.
constexpr Vec2 kBesideTheStroke{0, 18};

/// Where the share screen shows a point of the canvas.
constexpr Vec2 onShareScreen(Vec2 point) {
    return Vec2{527, 454} + (point - Vec2{539, 380}) * 0.97;
}

class CanvasTest : public ::testing::Test {
protected:
    /// Launches the game and ends in the colouring stage, on picture 3 of category 2 or on own page 1.
    void open(Kind kind);

    /// From the category list, without a new launch.
    void enter(Kind kind);

    /// From the compose stage to colouring one of the first four pages.
    void colourPage(int page);

    /// Leaves a canvas for the category list by the back key.
    void leaveForCategories();

    void pick(Swatch swatch) { game.choose(swatchSpot(swatch.slot)); }
    void pressBack();

    /// The pencil or the eraser: one tap opens its size popup and a second takes it up.
    void takeUp(Vec2 tool);

    /// Puts a finger down and moves it so that a short level stroke passes through the point.
    static void beginStroke(Vec2 through);

    /// The same, and the finger is lifted where it fills nothing.
    static void stroke(Vec2 through);

    /// Fills the region around `spot` red and draws a blue stroke through it. Leaves the pencil in hand.
    void fillAndDraw();

    /// Draws through `spot` and looks at the result.
    Color3B pencilColour();

    /// In the item stage. Leaves the sticker panel open and the sticker selected.
    void addSticker(Vec2 at);

    Game game;

    /// The middle of a square of 48 units with no line in it.
    Vec2 spot;
};

class OnBothCanvases : public CanvasTest, public ::testing::WithParamInterface<Kind> {
protected:
    void open() { CanvasTest::open(GetParam()); }
    static bool isOwnPage() { return GetParam() == Kind::OwnPage; }
    static bool isOnCanvas();

    // Between the two stages, whichever of them comes first.
    void goToItems() { game.choose(isOwnPage() ? kBackIcon : kDoneIcon, 2.6); }
    void goToColouring() { game.choose(isOwnPage() ? kDoneIcon : kBackIcon, 2.6); }
};

#define RUN_ON_BOTH_CANVASES(suite)                                                    \
    INSTANTIATE_TEST_SUITE_P(, suite, ::testing::Values(Kind::Picture, Kind::OwnPage), \
                             ::testing::PrintToStringParamName())

/// The part of the canvas in which two pictures of it differ to the eye, where both are opaque.
std::optional<Rect> changedArea(const Image& before, const Image& after);

MATCHER_P2(IsNear, point, tolerance, "") {
    return (arg - point).length() <= tolerance;
}

}  // namespace vantoria::testing
