// What covers what, how it blends, and how many calls that takes.

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Builds small scenes of blocks and sprites and reads pixels back to check drawing order,
// blending, mipmaps and pixel formats. Cost is checked by the number of draw calls that one frame
// adds to the renderer's count. Most expected colours are worked out from the blend of a picture
// with what lies behind it, so a change to blending or filtering shows up here as a wrong number.
class Drawing : public Stage {
protected:
    std::size_t callsInAFrame() {
        const std::size_t before = renderer().drawCalls();
        engine().draw();
        return renderer().drawCalls() - before;
    }

    // Sprites must share this one texture to share a draw call.
    Ref<Texture> tile = Texture::fromImage(flatImage({8, 8}, withAlpha(kRed)));
};

TEST_F(Drawing, ChildrenDrawByZAndThenInOrderOfAdding) {
    Sprite& red = addBlock(scene(), kMiddle, kRed);
    Sprite& green = addBlock(scene(), kMiddle, kGreen);
    EXPECT_EQ(colourAt(kMiddle), kGreen);

    red.setZ(1);
    // Z is compared among siblings only: 9 inside green does not lift blue above red, which has 1
    // in the scene.
    addBlock(green, {50, 50}, kBlue).setZ(9);
    // Added last, yet its z of 0 leaves it below red.
    addBlock(scene(), kMiddle, kWhite);
    EXPECT_EQ(colourAt(kMiddle), kRed);
}

TEST_F(Drawing, OnlyAChangeOfZPutsANodeLastAmongItsEquals) {
    Sprite& red = addBlock(scene(), kMiddle, kRed);
    addBlock(scene(), kMiddle, kGreen);
    // Red already has z 0, so nothing changes and it stays below green.
    red.setZ(0);
    EXPECT_EQ(colourAt(kMiddle), kGreen);

    // Going away and coming back are two real changes, and the second puts red after green.
    red.setZ(-1);
    red.setZ(0);
    EXPECT_EQ(colourAt(kMiddle), kRed);
}

TEST_F(Drawing, VisibilityPassesToChildrenButColourAndOpacityDoNot) {
    Sprite& parent = addBlock(scene(), kMiddle);
    // Smaller than its parent, so that the parent can be seen 20 to the right of the middle.
    addBlock(parent, {50, 50}, kGreen, {10, 10});
    parent.setOpacity(128);
    parent.setColor(kRed);
    // Red at 128 of 255 over the black scene leaves 128.
    EXPECT_THAT(colourAt(kMiddle + Vec2{20, 0}), LooksLike(Color3B{128, 0, 0}));
    EXPECT_EQ(colourAt(kMiddle), kGreen);

    parent.setVisible(false);
    EXPECT_TRUE(litArea().empty());
}

TEST_F(Drawing, ATranslucentPictureMixesWithWhatIsBehindIt) {
    addBlock(scene(), kMiddle, kBlue);
    add<Sprite>(scene(), kMiddle, Texture::fromImage(flatImage({8, 8}, {200, 100, 0, 64})));
    // An alpha of 64 is about a quarter: 200 and 100 give 50 and 25, and three quarters of the
    // blue 255 remain, 191.
    EXPECT_THAT(colourAt(kMiddle), LooksLike(Color3B{50, 25, 191}));
}

TEST_F(Drawing, TheColourOfTransparentPixelsLeavesNoFringe) {
    constexpr Color3B kGrey{128, 128, 128};
    addBlock(scene(), kMiddle, kGrey);

    Image speck = flatImage({3, 1}, withAlpha(kGrey));
    speck.set(0, 0, withAlpha(kBlack, 0));
    speck.set(2, 0, withAlpha(kWhite, 0));
    // Each pixel becomes 20 wide, so the points 10 to either side lie on the borders of the grey
    // one, where filtering mixes it half and half with a transparent neighbour. Unless colours are
    // weighted by alpha, black would darken the left border and white brighten the right.
    add<Sprite>(scene(), kMiddle, Texture::fromImage(speck)).setScale(20);
    EXPECT_THAT(colourAt(kMiddle - Vec2{10, 0}), LooksLike(kGrey));
    EXPECT_THAT(colourAt(kMiddle + Vec2{10, 0}), LooksLike(kGrey));
}

TEST_F(Drawing, WithMipmapsThinLinesFadeEvenlyWhenShownSmall) {
    Image lines = flatImage({600, 600}, withAlpha(kBlack));
    for (int y = 0; y < 600; ++y) {
        // One white column in four gives an average of 255 / 4, about 64.
        for (int x = 0; x < 600; x += 4) lines.set(x, y, withAlpha(kWhite));
    }
    writePicture("lines.png", lines);
    // Those of a picture in memory come from the graphics card, those of a file from the worker.
    for (const auto& make : std::initializer_list<std::function<Sprite&()>>{
             [&]() -> Sprite& { return add<Sprite>(scene(), kMiddle, Texture::fromImage(lines)); },
             [&]() -> Sprite& {
                 return add<Sprite>(scene(), kMiddle, (data.path() / "lines.png").string());
             }}) {
        Sprite& sticker = make();
        SCOPED_TRACE(sticker.asset());
        // Almost seven columns now fall on one pixel. Without mipmaps some pixels would hit a line
        // and others miss it.
        sticker.setScale(0.15);
        sticker.useMipmaps();
        const Image shown = screen();
        for (int x = 500; x < 520; ++x) EXPECT_NEAR(shown.at(x, 384).r, 64, 8) << x;
        sticker.removeFromParent();
    }
}

TEST_F(Drawing, QuadsShareACallUntilTextureOrBlendChanges) {
    // Opacity alternates to show that it does not split a call.
    for (int i = 0; i < 1000; ++i) add<Sprite>(scene(), {i * 1.0, 100}, tile).setOpacity(i % 2 ? 255 : 99);
    EXPECT_EQ(callsInAFrame(), 1U);

    // The same texture with another blend, and after it the same blend with another texture: each
    // costs one more call.
    add<Sprite>(scene(), kMiddle, tile).setBlend(Blend::Erase);
    EXPECT_EQ(callsInAFrame(), 2U);

    addBlock(scene(), kMiddle).setBlend(Blend::Erase);
    EXPECT_EQ(callsInAFrame(), 3U);
}

TEST_F(Drawing, WhatCannotBeSeenCostsNoCall) {
    addBlock(scene(), kMiddle).setVisible(false);
    addBlock(scene(), kMiddle).setScale({1, 0});
    // Blocks are 100 wide, so this one ends at -1, and the next starts at 769, just above the
    // screen.
    addBlock(scene(), {-51, 300});
    Sprite& above = addBlock(scene(), {300, 819});
    EXPECT_EQ(callsInAFrame(), 0U);

    // Counted from the lower left corner of its parent, at (250, 769), this puts the child's
    // centre at (300, 669).
    addBlock(above, {50, -100});
    EXPECT_EQ(callsInAFrame(), 1U) << "the child of a node off the screen can be on it";
}

TEST_F(Drawing, ATextureBoundBehindTheRenderersBackDoesNotShow) {
    add<Sprite>(scene(), kMiddle, tile);
    const Ref<Texture> other = Texture::fromImage(flatImage({8, 8}, withAlpha(kGreen)));
    engine().draw();
    // The last frame used the tile. If the renderer relied on that binding still being in place,
    // the sprite would turn green.
    glBindTexture(GL_TEXTURE_2D, other->name());
    EXPECT_EQ(colourAt(kMiddle), kRed);
}

TEST_F(Drawing, RawBytesShowInEachOfTheFiveFormatsUnlessThereAreTooFew) {
    struct Case {
        PixelFormat format;
        PixelBytes pixel;
        Color3B overWhite;
    };
    // The white behind makes the A8 case visible: black at alpha 200 leaves 255 - 200 = 55.
    addBlock(scene(), kMiddle);
    // Two-byte formats have the low byte first: 3F 12 is 0x123F, so red 1, green 2, blue 3 and
    // full alpha, and a 4-bit 1 widens to 0x11.
    for (const Case& given :
         {Case{PixelFormat::RGBA8888, {10, 20, 30, 255}, {10, 20, 30}},
          Case{PixelFormat::RGBA4444, {0x3F, 0x12}, {0x11, 0x22, 0x33}},
          Case{PixelFormat::RGB5A1, {0xC1, 0x07}, kGreen}, Case{PixelFormat::RGB565, {0x00, 0xF8}, kRed},
          Case{PixelFormat::A8, {200}, {55, 55, 55}}}) {
        // Rows of three pixels do not end on a word boundary.
        PixelBytes bytes;
        for (int i = 0; i < 9; ++i) bytes.insert(bytes.end(), given.pixel.begin(), given.pixel.end());
        const auto texture = std::make_shared<Texture>();
        // One byte fewer than nine pixels need is refused.
        EXPECT_FALSE(texture->initWithData(std::span(bytes).subspan(1), given.format, {3, 3}));
        ASSERT_TRUE(texture->initWithData(bytes, given.format, {3, 3}));

        // Centred on a half, three pixels cover 499 to 502 exactly, so no pixel is a blend of two.
        // The one read is at a corner.
        const Attached sprite(add<Sprite>(scene(), {500.5, 400.5}, texture));
        EXPECT_THAT(colourAt({501, 399}), LooksLike(given.overWhite));
    }
}

}  // namespace
}  // namespace vantoria::testing
