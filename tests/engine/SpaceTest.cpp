// Where a node shows, and which points lie in it.

#include <widgets/ScrollView.h>

#include "Stage.h"

namespace vantoria::testing {
namespace {

using Space = Stage;

// Places blocks and checks them in two ways: by the pixels they light up, and by asking nodes
// which points they contain or the scene what lies in front. In the usual window a unit is a
// pixel, so expected boxes follow from the centre and half the size. Blocks are 100 by 100 unless
// a test says otherwise, and black ones do not count as lit.
TEST_F(Space, ASpriteIsCentredOnItsPositionWithOnePixelAUnitAndYPointingUp) {
    Image picture = flatImage({40, 20}, withAlpha(kRed));
    picture.set(0, 0, withAlpha(kGreen));
    Sprite& sprite = add<Sprite>(scene(), {100, 50}, Texture::fromImage(picture));
    expectLit({80, 40}, {120, 60});
    // Row 0 of an image is its top, so the green pixel shows just under the upper edge at 60, and
    // at the lower edge, 40, once flipped.
    EXPECT_EQ(colourAt({80, 59}), kGreen);
    EXPECT_EQ(colourAt({81, 59}), kRed);

    sprite.setFlippedY(true);
    EXPECT_EQ(colourAt({80, 40}), kGreen);
}

TEST_F(Space, TheDesignFrameIsStretchedOverTheWindowOnBothAxes) {
    restartInWindow({512, 1152});
    addBlock(scene(), {200, 100});
    // Across, 512 / 1024 halves 150 to 250; upwards, 1152 / 768 stretches 50 to 150 by one and a
    // half.
    expectLit({75, 75}, {125, 225});
}

TEST_F(Space, ANodeScalesAndTurnsClockwiseAboutItsAnchor) {
    Sprite& bar = addBlock(scene(), {300, 400}, kRed, {100, 20});
    bar.setAnchor({0, 0.5});
    bar.setScale({2, 1});
    // The anchor puts the position at the middle of the left edge, so the doubled length grows to
    // the right only.
    expectLit({300, 390}, {500, 410});

    bar.setRotation(90);
    // What pointed right now points down from the same anchor, which clockwise means with y
    // pointing up.
    expectLit({290, 200}, {310, 400});
}

TEST_F(Space, ChildrenArePlacedFromTheLowerLeftCornerOfTheirParent) {
    Sprite& parent = addBlock(scene(), {300, 400}, kBlack);
    parent.setScale(2);
    addBlock(parent, {10, 20}, kRed, {4, 4});
    // The doubled parent has its corner at (200, 300). The child's centre is then (200 + 2 * 10,
    // 300 + 2 * 20) = (220, 340), and its 4 units show as 8.
    expectLit({216, 336}, {224, 344});
}

TEST_F(Space, ALayerIsPlacedByItsUnscaledCornerAndScalesAboutItsAnchor) {
    struct Case {
        double layerX;
        std::optional<Vec2> anchor;
        double childX;
        double shownX;
    };
    // Shown x is the layer's x, plus the anchor, plus 0.8 times the child's distance from the
    // anchor. First case: -114.4 + 512 + 0.8 * (104 - 512) = 71.2. Last case, anchored at the
    // right edge: 1024 + 0.8 * (801 - 1024) = 845.6.
    for (const Case& given :
         {Case{-114.4, {}, 104, 71.2}, Case{96.8, {}, 964.4, 970.72}, Case{0, Vec2{1, 0.5}, 801, 845.6}}) {
        Layer& layer = add<Layer>(scene(), {given.layerX, 0});
        layer.setScale({0.8, 1});
        if (given.anchor) layer.setAnchor(*given.anchor);
        const Sprite& child = addBlock(layer, {given.childX, 300});

        EXPECT_THAT(centreOf(child), IsAt(Vec2{given.shownX, 300}));
        // Lit pixels are whole ones, so the drawn centre may be off by half a pixel.
        EXPECT_NEAR(litArea().centre().x, given.shownX, 0.5);
        // The next case measures the lit area again, which must hold one block only.
        layer.removeFromParent();
    }
}

TEST_F(Space, ABoundingBoxIncludesItsEdges) {
    const Sprite& block = addBlock(add<Layer>(scene(), {100, 0}), {100, 100});
    EXPECT_TRUE(block.boundingBoxContains({150, 50}));
    EXPECT_TRUE(block.boundingBoxContains({250, 150}));
    for (const Vec2 outside : {Vec2{149.9, 100}, Vec2{250.1, 100}, Vec2{200, 49.9}, Vec2{200, 150.1}}) {
        EXPECT_FALSE(block.boundingBoxContains(outside));
    }
}

TEST_F(Space, TheBoxOfATurnedNodeStaysUprightWhileItsContentTurns) {
    Sprite& diamond = addBlock(scene(), kMiddle);
    diamond.setRotation(45);
    // The turned square reaches 50 * 1.414 = 70.7 along the axes. Its upright box therefore holds
    // (65, 65), while the content holds only points whose offsets add up to at most 70.7: 45 + 45
    // is outside, 65 + 0 inside.
    EXPECT_TRUE(diamond.boundingBoxContains(kMiddle + Vec2{65, 65}));
    EXPECT_FALSE(diamond.contentContains(kMiddle + Vec2{45, 45}));
    EXPECT_TRUE(diamond.contentContains(kMiddle + Vec2{65, 0}));
}

TEST_F(Space, NoPointLiesInWhatHasNoAreaOrIsUnderANodeAtScaleZero) {
    // A sprite without a texture has no size, and even its own position does not count as inside.
    EXPECT_FALSE(add<Sprite>(scene(), kMiddle).boundingBoxContains(kMiddle));

    Sprite& page = addBlock(scene(), kMiddle);
    const Sprite& swatch = addBlock(page, {50, 50});
    // The second scale flattens one axis only. The box then has no width, yet its edges would
    // still run through the middle.
    for (const Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}}) {
        page.setScale(scale);
        EXPECT_FALSE(page.boundingBoxContains(kMiddle));
        EXPECT_FALSE(swatch.boundingBoxContains(kMiddle));
        EXPECT_FALSE(swatch.contentContains(kMiddle));
    }
}

TEST_F(Space, WhatTheEyeMeetsAtAPointIsWhatIsDrawnLastThere) {
    Node& layer = add<Layer>(scene(), {});
    Sprite& back = addBlock(layer, kMiddle);
    Sprite& front = addBlock(layer, kMiddle + Vec2{50, 0});
    layer.addChild(back.shared_from_this(), 1);  // z counts before the order of adding
    Sprite& turned = addBlock(front, {50, 50}, kRed, {20, 20});
    turned.setRotation(45);
    // Shows content from 900 to 1000, exactly the first block; the other one would lie just under
    // the window, where the point 60 below its centre finds nothing.
    auto& window = add<ScrollView>(scene(), kMiddle + Vec2{-200, 0}, Vec2{100, 100}, 1000.0);
    const Sprite& listed = addBlock(window.content(), {50, 950});
    addBlock(window.content(), {50, 850});  // below the window

    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{20, 0}), &back);
    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{80, 0}), &front);
    // At (53, 9) the offsets from the turned block's centre are 3 and 9, within its half diagonal
    // of 14.1. At (60, 10) they add up to 20, which is outside.
    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{53, 9}), &turned);
    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{60, 10}), &front) << "in the turned box, beside the content";
    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{-200, 0}), &listed);
    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{-200, -60}), nullptr);
    EXPECT_EQ(scene().frontmostAt({10, 10}), nullptr);

    // A node at opacity 0 lets the eye through to what is behind it, just like a hidden one.
    back.setOpacity(0);
    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{20, 0}), &front);
    front.setVisible(false);
    EXPECT_EQ(scene().frontmostAt(kMiddle + Vec2{20, 0}), nullptr);
}

TEST_F(Space, ContentTensOfMillionsOfUnitsTallIsPlacedToThePixel) {
    // Single precision has steps of 4 units at this size. The two large numbers must cancel to 301
    // exactly for the tile to span 251 to 351.
    constexpr double kFar = 40'000'001.5;
    const Sprite& tile = addBlock(add<Node>(scene(), {0, -kFar}), {100, kFar + 301});
    expectLit({50, 251}, {150, 351});
    EXPECT_TRUE(tile.boundingBoxContains({100, 350.9}));
    EXPECT_FALSE(tile.boundingBoxContains({100, 351.1}));
}

}  // namespace
}  // namespace vantoria::testing
