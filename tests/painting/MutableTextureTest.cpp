/*
 * Checks a texture that keeps its pixels in memory, where they can be read and written one by one,
 * and sends them to the graphics card on apply(). Two views are compared throughout: the buffer,
 * through pixels() and pixelAt(), and the card's copy, by drawing a sprite with the texture. Each
 * test first hands over a buffer with initWithData(), whose length has to match format and size.
 */
#include <gtest/gtest.h>
#include <painting/CCTexture2DMutable.h>

#include <limits>

#include "painting/Pictures.h"

namespace vantoria::testing {
namespace {

// An odd width, so that any padding between rows shows.
constexpr PixelSize kSize{3, 2};

class MutableTexture : public ::testing::Test {
protected:
    MutableTexture() { rig.startEmpty(); }

    bool adoptZeros(PixelFormat pixelFormat, std::size_t bytesPerPixel) {
        return texture->initWithData(PixelBytes(kSize.area() * bytesPerPixel), pixelFormat, kSize);
    }

    Image uploaded() {
        Sprite sprite(texture);
        return drawn(sprite);
    }

    Rig rig;
    Ref<CCTexture2DMutable> texture = std::make_shared<CCTexture2DMutable>();
};

// Copies the value in the machine's own byte order, so the expected bytes hold on little-endian
// and big-endian machines alike.
PixelBytes word(std::uint16_t value) {
    PixelBytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

TEST_F(MutableTexture, EachFormatPacksReadsAndUploadsItsPixels) {
    struct Case {
        PixelFormat format;
        Color4B written;
        PixelBytes packed;
        Color4B read;
        Color4B shown;
    };
    using enum PixelFormat;
    // Packing drops the low bits, and reading shifts back without filling them: in RGB565 a red of
    // 255 is stored as 31 and read as 248. The card scales to the full range instead, so the same
    // 31 is shown as 255. A green of 7 is stored as 1 and comes back as 4 both ways.
    const std::vector<Case> cases{
        {RGBA8888, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {RGBA4444,
         {0x80, 0x1F, 0x5A, 0xC3},
         word(0x815C),
         {0x88, 0x11, 0x55, 0xCC},
         {0x88, 0x11, 0x55, 0xCC}},
        {RGB5A1, {255, 15, 23, 1}, word(0xF845), {248, 8, 16, 255}, {255, 8, 16, 255}},
        {RGB5A1, {0, 255, 255, 0}, word(0x07FE), {0, 248, 248, 0}, {0, 255, 255, 0}},
        {RGB565, {255, 7, 23, 0}, word(0xF822), {248, 4, 16, 255}, {255, 4, 16, 255}},
        {RGB565, {0, 255, 255, 9}, word(0x07FF), {0, 252, 248, 255}, {0, 255, 255, 255}},
        {A8, {1, 2, 3, 77}, {77}, {255, 255, 255, 77}, {0, 0, 0, 77}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.written));
        ASSERT_TRUE(adoptZeros(each.format, each.packed.size()));
        EXPECT_TRUE(texture->setPixelAt({2, 1}, each.written));
        texture->apply();

        // Pixel (2, 1) is the last of the 3 x 2, so five zero pixels come before it when rows
        // follow each other without padding.
        PixelBytes buffer(each.packed.size() * (kSize.area() - 1));
        std::ranges::copy(each.packed, std::back_inserter(buffer));
        EXPECT_EQ(PixelBytes(texture->pixels().begin(), texture->pixels().end()), buffer);
        EXPECT_EQ(texture->pixelAt({2, 1}), each.read);
        EXPECT_EQ(uploaded().at(2, 1), each.shown);
    }
}

TEST_F(MutableTexture, AdoptsTheBufferWithoutCopyingIt) {
    PixelBytes bytes(kSize.area());
    // Noted before the move, which hands over the storage and leaves the vector without it.
    const std::uint8_t* const address = bytes.data();
    ASSERT_TRUE(texture->initWithData(std::move(bytes), PixelFormat::A8, kSize));
    EXPECT_EQ(texture->pixels().data(), address);
}

TEST_F(MutableTexture, AWriteShowsOnlyAfterApply) {
    adoptZeros(PixelFormat::RGBA8888, 4);
    // Fractions are cut off, so this is pixel (0, 1).
    texture->setPixelAt({0.7, 1.9}, kRed);
    EXPECT_EQ(texture->pixelAt({0, 1}), kRed);
    EXPECT_EQ(uploaded(), Image::blank(kSize));

    texture->apply();
    EXPECT_EQ(uploaded().at(0, 1), kRed);
}

TEST_F(MutableTexture, OutsideThePictureNothingIsReadOrWritten) {
    const Image paper = flatImage(kSize, kPaper);
    texture->initWithData(PixelBytes(paper.bytes), PixelFormat::RGBA8888, kSize);
    constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
    // -0.5 would become 0 if it were truncated before the check, and 1e30 and NaN have no int to
    // be converted to, so the range has to be tested on the doubles. 3 and 2 are the first column
    // and row past the end.
    for (const Vec2 point : {Vec2{-0.5, 1}, {1, -0.5}, {3, 0}, {0, 2}, {1e30, 0}, {kNoNumber, 0}}) {
        EXPECT_FALSE(texture->setPixelAt(point, kRed));
        EXPECT_EQ(texture->pixelAt(point), Color4B{});
    }
    texture->apply();
    EXPECT_EQ(uploaded(), paper);
}

TEST_F(MutableTexture, WithoutAGoodBufferItDoesNothing) {
    EXPECT_FALSE(adoptZeros(PixelFormat::None, 4));
    // Three bytes for each of six pixels make 18, where RGBA8888 needs 24.
    EXPECT_FALSE(adoptZeros(PixelFormat::RGBA8888, 3));
    EXPECT_FALSE(texture->setPixelAt({0, 0}, kRed));
    EXPECT_EQ(texture->pixelAt({0, 0}), Color4B{});
    texture->apply();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace vantoria::testing
