// Selecting, moving, resizing, turning and deleting, which are the same for stickers and labels.

#include "ItemGame.h"

namespace vantoria::testing {
namespace {

// What differs between the two kinds, so that one set of tests can serve both. The handle places
// hold for an item at firstScale; at other scales they move out or in with it, as pullTo reckons.
struct ItemFacts {
    const char* name;
    bool isLabel;
    const char* frame;
    double firstScale;
    double smallestScale;
    double largestScale;
    // As seen, that is the handle's own scale times the item's: on a sticker at 0.64 a handle has
    // 0.8 / 0.64 = 1.25 across.
    Vec2 handleScale;
    // From the centre of a new item.
    Vec2 resizeHandle;
    Vec2 rotateHandle;
    Vec2 deleteHandle;
};

constexpr ItemFacts kSticker{.name = "Sticker",
                             .isLabel = false,
                             .frame = kStickerFrame,
                             .firstScale = 0.32,
                             .smallestScale = 0.3,
                             .largestScale = 1,
                             .handleScale = {0.8, 1},
                             .resizeHandle = {78.08, -77.44},
                             .rotateHandle = {-80.32, -77.44},
                             .deleteHandle = {78.08, 74.88}};

constexpr ItemFacts kLabel{.name = "Label",
                           .isLabel = true,
                           .frame = kLabelFrame,
                           .firstScale = 0.8,
                           .smallestScale = 0.8,
                           .largestScale = 2.5,
                           .handleScale = {0.87, 0.87},
                           .resizeHandle = {88.8, -36.8},
                           .rotateHandle = {-88.8, -36.8},
                           .deleteHandle = {88.8, 36.8}};

// googletest picks this up by overload and prints the name instead of the bytes of the struct.
void PrintTo(const ItemFacts& facts, std::ostream* out) {
    *out << facts.name;
}

// Runs each test four times, for both kinds on both canvases. A test starts with one item at
// kSpot, just placed and so framed.
class Handling : public ::testing::TestWithParam<std::tuple<CanvasFacts, ItemFacts>> {
protected:
    Sprite& place(Vec2 spot) { return kind.isLabel ? game.placeLabel(spot) : game.placeSticker(spot); }
    std::size_t itemCount() const { return kind.isLabel ? game.labels().size() : game.stickers().size(); }
    const Sprite& frame() const { return *game.sprites(kind.frame).at(0); }

    /// Where the finger that took the resize handle of a new item asks for a scale.
    Vec2 pullTo(double scale) const { return kSpot + kind.resizeHandle * (scale / kind.firstScale); }

    ItemGame game{std::get<CanvasFacts>(GetParam())};
    const ItemFacts kind = std::get<ItemFacts>(GetParam());
    // Must stay last: place() needs the game and the kind, and members are initialised in the
    // order of their declaration.
    Sprite& item = place(kSpot);
};

TEST_P(Handling, ANewItemIsFramedWithAHandleAtThreeCorners) {
    EXPECT_THAT(item.scale(), IsAbout(Vec2{1, 1} * kind.firstScale));
    EXPECT_THAT(game.where(kResizeHandle), IsAbout(kSpot + kind.resizeHandle));
    EXPECT_THAT(game.where(kRotateHandle), IsAbout(kSpot + kind.rotateHandle));
    EXPECT_THAT(game.where(kDeleteHandle), IsAbout(kSpot + kind.deleteHandle));
}

TEST_P(Handling, ATapBesideItHidesTheFrameAndATapOnItBringsTheFrameBack) {
    EXPECT_FALSE(game.answers(kBarePaper));
    EXPECT_FALSE(game.shows(kind.frame));
    // Twelve units further out is off the item, so an answer could come only from a handle that
    // still works.
    EXPECT_FALSE(game.answers(kSpot + kind.deleteHandle + Vec2{12, 12}));

    EXPECT_TRUE(game.answers(kSpot + Vec2{10, 5}));
    EXPECT_THAT(game.where(kind.frame), IsAbout(kSpot));
}

TEST_P(Handling, ADragPutsItsCentreUnderTheFingerUntilThatIsLifted) {
    game.drag({kSpot + Vec2{10, 5}, {600, 400}, {650, 500}});
    // The finger took hold at (10, 5) from the centre; keeping that distance would have ended at
    // (640, 495).
    EXPECT_THAT(game.where(kind.frame), IsAbout(Vec2{650, 500}));

    // A finger that goes down on bare paper must not take the item along again.
    game.drag({kBarePaper, {300, 300}});
    EXPECT_THAT(item.position(), IsAbout(Vec2{650, 500}));
}

TEST_P(Handling, WhereItemsOverlapOnlyTheOneInFrontIsPickedUp) {
    Sprite& other = kind.isLabel ? static_cast<Sprite&>(game.placeSticker(kSpot)) : game.placeLabel(kSpot);
    const Sprite& newer = place(kSpot + Vec2{20, 0});
    // The finger goes down where all three items lie.
    game.drag({kSpot + Vec2{10, 0}, {650, 500}});
    EXPECT_THAT(newer.position(), IsAbout(Vec2{650, 500}));
    EXPECT_THAT(item.position(), IsAbout(kSpot));
    EXPECT_THAT(other.position(), IsAbout(kSpot));

    game.drag({kSpot, {300, 450}});
    EXPECT_THAT(other.position(), IsAbout(Vec2{300, 450}));
    EXPECT_THAT(item.position(), IsAbout(kSpot));

    // What was picked up last lies in front.
    game.drag({kSpot, {300, 450}});
    // Both now lie at (300, 450); the item was placed before the other but picked up after it, so
    // it is the one to move.
    game.drag({{300, 450}, {600, 250}});
    EXPECT_THAT(item.position(), IsAbout(Vec2{600, 250}));
    EXPECT_THAT(other.position(), IsAbout(Vec2{300, 450}));
}

TEST_P(Handling, TheResizeHandleScalesItemAndFrameButNotTheHandles) {
    const double scale = 2 * kind.firstScale;
    // The first point is the handle's own place. At twice the scale the handle is twice as far
    // out, for a sticker at (156.16, -154.88) from the centre.
    game.drag({pullTo(kind.firstScale), pullTo(1.5 * kind.firstScale), pullTo(scale)});
    EXPECT_THAT(item.scale(), IsAbout(Vec2{scale, scale}));
    EXPECT_THAT(item.position(), IsAbout(kSpot));
    EXPECT_EQ(frame().scale(), item.scale());
    for (const char* handle : {kResizeHandle, kRotateHandle, kDeleteHandle}) {
        EXPECT_THAT(game.sprites(handle).at(0)->scale() * scale, IsAbout(kind.handleScale)) << handle;
    }
}

TEST_P(Handling, AResizeStepOutOfRangeIsDroppedWhole) {
    for (const auto& [within, beyond] : {std::pair{kind.largestScale - 0.01, kind.largestScale + 0.01},
                                         {kind.smallestScale + 0.01, kind.smallestScale - 0.01}}) {
        // A sticker is pulled to 0.99 and then towards 1.01: it stays at 0.99 and is not set to
        // the limit of 1. The handle is looked up anew because the first round has moved it.
        game.drag({game.where(kResizeHandle), pullTo(within), pullTo(beyond)});
        EXPECT_NEAR(item.scale().x, within, 0.001);
    }

    // Onto the very centre and off it again.
    const Vec2 scale = item.scale();
    // As ratios of distances these steps would give 0, then 0 / 0, then a division by 0. The scale
    // must come through unchanged, even though the last point asks for 1, which both kinds allow.
    game.drag({game.where(kResizeHandle), item.position(), item.position(), pullTo(1)});
    EXPECT_EQ(item.scale(), scale);
}

TEST_P(Handling, TheRotateHandleTurnsItWithTheFingerAndOnlyALabelsFrameFollows) {
    // A quarter turn clockwise, across the direction in which angles wrap round.
    const Vec2 arm = kind.rotateHandle;
    // For a sticker this goes from (-80.32, -77.44) to (-77.44, 80.32), by way of a point left of
    // the centre, where an angle jumps between -180 and 180.
    game.drag({kSpot + arm, kSpot + Vec2{-100, 10}, kSpot + Vec2{arm.y, -arm.x}});
    // remainder takes off whole turns, so that -270 counts as 90 too.
    EXPECT_NEAR(std::remainder(item.rotation(), 360), 90, 0.01);
    EXPECT_EQ(frame().rotation(), kind.isLabel ? item.rotation() : 0);
    EXPECT_THAT(item.position(), IsAbout(kSpot));

    // The next item starts upright, and the turned one is framed as before when it is selected again.
    place({750, 250});
    EXPECT_EQ(frame().rotation(), 0);
    game.tap(kSpot);
    EXPECT_EQ(frame().rotation(), kind.isLabel ? item.rotation() : 0);
}

TEST_P(Handling, TheDeleteHandleRemovesTheFramedItemAndNoOther) {
    const Vec2 elsewhere{700, 250};
    place(elsewhere);
    EXPECT_TRUE(game.answers(elsewhere + kind.deleteHandle));
    EXPECT_FALSE(game.shows(kind.frame));
    // The handle went with the frame, so a second tap there deletes nothing more.
    EXPECT_FALSE(game.answers(elsewhere + kind.deleteHandle));
    EXPECT_FALSE(game.answers(elsewhere));
    EXPECT_EQ(itemCount(), 1U);
    EXPECT_TRUE(game.answers(kSpot));
}

TEST_P(Handling, ItCannotBeTouchedWhileColouringButCanAgainAfterwards) {
    game.choosePattern(1);
    // Selects the item, so that there is a frame for the change of stage to hide.
    game.tap(kSpot);
    game.goColouring();
    EXPECT_FALSE(game.shows(kind.frame));
    game.doubleTap(kSpot);
    game.drag({kSpot, {650, 500}});
    EXPECT_THAT(item.position(), IsAbout(kSpot));
    EXPECT_FALSE(game.shows(kTextPopup));

    game.comeBack();
    EXPECT_FALSE(game.answers(kSpot + kind.deleteHandle + Vec2{12, 12}));
    game.drag({kSpot, {650, 500}});
    EXPECT_THAT(item.position(), IsAbout(Vec2{650, 500}));
}

TEST_P(Handling, OnAStageIconItLiesUnderTheIconThatTakesTheTouch) {
    game.choosePattern(1);  // the own page's done icon is faint until then
    for (const char* icon : {"IC_Back_icon.png", "done_icon.png"}) {
        SCOPED_TRACE(icon);
        const Sprite& dragged = place(kSpot);
        const Vec2 at = game.where(icon);
        const Color3B seen = game.colourAt(at);
        game.drag({kSpot + Vec2{10, 5}, at});
        // With the item anywhere else the colour would stay the same without proving anything,
        // hence the ASSERT.
        ASSERT_THAT(dragged.position(), IsAbout(at));
        EXPECT_EQ(game.colourAt(at), seen);
        EXPECT_TRUE(ItemGame::isDrawnOver(*game.sprites(icon).at(0), dragged));
    }
}

// A sticker's handles stand over its corners, where a label's stand beside its words.
class StickerHandles : public OnEitherCanvas {
protected:
    Sprite& sticker = game.placeSticker();
};

TEST_P(StickerHandles, AHandleThatTheTouchBringsUpTakesNoPartInIt) {
    const Vec2 offset{-30, 20};
    for (const char* handle : {kResizeHandle, kRotateHandle, kDeleteHandle}) {
        SCOPED_TRACE(handle);
        const Vec2 corner = game.where(handle);
        ASSERT_TRUE(sticker.contentContains(corner));
        game.choose(kBarePaper);
        // This touch selects the sticker and so brings the handle up right under the finger, yet
        // it goes on as a drag of the sticker.
        game.drag({corner, corner + offset});
        EXPECT_EQ(game.stickers().size(), 1U);
        EXPECT_THAT(sticker.position(), IsAbout(corner + offset));
        EXPECT_EQ(sticker.rotation(), 0);
        EXPECT_THAT(sticker.scale(), IsAbout(Vec2{1, 1} * kSticker.firstScale));
        game.drag({sticker.position(), kSpot});
    }

    // Nor does a handle that showed around another sticker.
    const Vec2 corner = game.where(kDeleteHandle);
    // Takes the frame away from the first sticker. The corner is still part of that sticker, so a
    // tap there selects it and deletes neither.
    game.placeSticker({750, 200});
    game.choose(corner);
    EXPECT_EQ(game.stickers().size(), 2U);
    EXPECT_THAT(game.where(kStickerFrame), IsAbout(kSpot));
}

RUN_ON_BOTH_CANVASES(StickerHandles);

// Names the runs PictureSticker, PictureLabel, OwnPageSticker and OwnPageLabel.
INSTANTIATE_TEST_SUITE_P(, Handling,
                         ::testing::Combine(::testing::Values(kPicture, kOwnPage),
                                            ::testing::Values(kSticker, kLabel)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
                         });

}  // namespace
}  // namespace vantoria::testing
