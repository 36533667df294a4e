// Finding, decoding and sharing assets, good and bad. The tests make their own, in the data folder.

#include <core/Worker.h>
#include <graphics/TextureCache.h>
#include <zlib.h>

#include "Stage.h"
#include "support/Allocations.h"

namespace vantoria::testing {
namespace {

using namespace std::string_literals;

// Builds small PNG files byte by byte, some of them damaged on purpose, and checks what the
// picture reader, sprites, texture cache and audio make of them. A Png is put together from
// chunks, written to the data folder and then loaded by its bare name, because the fixture makes
// that folder the asset folder. The tests judge by decoded bytes, by colours on the screen, by GL
// texture names, by heap use and by the exact list of warnings, so one warning too many fails a
// test as surely as a missing one.
enum ColourType : char { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// Keeps the low 32 bits, highest byte first, as PNG stores its numbers: 900000 is 0x000DBBA0 and
// becomes 00 0D BB A0.
std::string bigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

// The length counts the content alone, while the checksum covers the name as well. With no
// content, as for IEND, that makes 12 bytes.
std::string chunk(const std::string& name, const std::string& content) {
    const std::string body = name + content;
    return bigEndian(content.size()) + body + bigEndian(crc32_z(0, bytesOf(body), body.size()));
}

/// A PNG with one row of pixels, whatever size it claims.
struct Png {
    ColourType colourType;
    char bits;
    std::string row;
    std::string extraChunks{};
    std::size_t width = 2;
    std::size_t height = 1;

    std::string file() const {
        // PNG puts a filter number before each row, and 0 means that the bytes stand as they are.
        const std::string unfiltered = '\0' + row;
        // The result of compress is not looked at, so a row must be short enough to fit packed
        // into these 100 bytes.
        std::string packed(100, '\0');
        // Goes in as the room there is and comes back as the bytes used, which is why IDAT takes
        // just that much of the buffer.
        uLongf length = packed.size();
        compress(reinterpret_cast<Bytef*>(packed.data()), &length, bytesOf(unfiltered), unfiltered.size());
        // Without the s suffix the three zero bytes would read as an empty string, and the header
        // would be 10 bytes long instead of 13.
        const std::string header = bigEndian(width) + bigEndian(height) + bits + char{colourType} + "\0\0\0"s;
        // The extra chunks stand before IDAT because a palette and its transparency have to come
        // before the pixels.
        return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + extraChunks +
               chunk("IDAT", packed.substr(0, length)) + chunk("IEND", "");
    }
};

class Assets : public Stage {
protected:
    Assets() {
        assets = data.path();
        startEmpty();
    }

    // The variable belongs to the whole process, so it would otherwise choose the driver for later
    // tests too.
    ~Assets() override { unsetenv("SDL_AUDIODRIVER"); }

    // SDL looks up the driver in the environment when audio starts, so the variable has to be set
    // before the device is opened.
    static std::unique_ptr<Audio> openLoudspeakers(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return openAudioDevice();
    }

    void writeSquare(const std::string& name, Color3B colour) {
        writePicture(name, flatImage({8, 8}, withAlpha(colour)));
    }

    /// More pixels than a frame may upload.
    static constexpr PixelSize kLarge{1200, 1000};
};

TEST_F(Assets, EveryKindOfPngDecodesToStraightRgba) {
    struct Case {
        Png png;
        PixelBytes pixels;
    };
    // There is one alpha value for two colours: entry 0 gets 128, and entry 1, having none, is
    // opaque.
    const std::string palette = chunk("PLTE", "\x10\x20\x30\x40\x50\x60") + chunk("tRNS", "\x80");
    for (const Case& given : {
             // The last pixel keeps its colour at alpha 0, since straight RGBA is not multiplied
             // by alpha. The row ends in a zero byte, which the s suffix preserves.
             Case{{kRgba, 8, "\x10\x20\x30\x80\x40\x50\x60\x00"s}, {16, 32, 48, 128, 64, 80, 96, 0}},
             Case{{kRgb, 8, "\x10\x20\x30\x40\x50\x60"}, {16, 32, 48, 255, 64, 80, 96, 255}},
             Case{{kGrey, 8, "\x10\x80"}, {16, 16, 16, 255, 128, 128, 128, 255}},
             Case{{kGrey, 1, "\x80"}, {255, 255, 255, 255, 0, 0, 0, 255}},
             Case{{kGrey, 16, "\x10\x10\x80\x80"}, {16, 16, 16, 255, 128, 128, 128, 255}},
             Case{{kGreyAlpha, 8, "\x10\x80\x40\xFF"}, {16, 16, 16, 128, 64, 64, 64, 255}},
             Case{{kPalette, 4, "\x10", palette}, {64, 80, 96, 255, 16, 32, 48, 128}},
         }) {
        data.write("kind.png", given.png.file());
        EXPECT_EQ(readPicture("kind.png").bytes, given.pixels);
    }
}

TEST_F(Assets, APngThatClaimsAnAbsurdSizeIsRefusedFromItsHeader) {
    // One side that is too long is enough for a refusal, even where the other is 1 or 2.
    for (const auto& [width, height] : {std::pair{900'000U, 900'000U}, {2U, 900'000U}, {900'000U, 1U}}) {
        data.write("huge.png", Png{kGrey, 8, "ab", "", width, height}.file());
        EXPECT_EQ(readPngSize(data.path() / "huge.png"), std::nullopt);
        EXPECT_EQ(readPng(data.path() / "huge.png"), std::nullopt);
    }
    // Three files and two readers make six refusals, but they share one name and so one warning.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("huge.png")));
}

TEST_F(Assets, AMissingOrDamagedPictureIsLoggedOnceByNameAndShowsNothing) {
    const std::string whole = Png{kRgb, 8, "abcdef"}.file();
    data.write("empty.png", "");
    data.write("text.png", "This is no picture at all.");
    // The signature takes 8 bytes, the length and name of IHDR 8 more, so 20 bytes end right after
    // the width.
    data.write("no-header.png", whole.substr(0, 20));
    // The 24 bytes cut off are the 12 of IEND, the checksum of IDAT and the last 8 bytes of its
    // packed pixels.
    data.write("no-pixels.png", whole.substr(0, whole.size() - 24));

    for (const char* name : {"missing.png", "empty.png", "text.png", "no-header.png", "no-pixels.png"}) {
        // The second round asks for a name that has already failed, which must not be logged
        // again.
        for (int use = 0; use < 2; ++use) {
            const Attached sprite(add<Sprite>(scene(), kMiddle, name));
            sprite->useMipmaps();
            sprite->preload();
            EXPECT_TRUE(litArea().empty()) << name;
        }
        // Emptying the list here lets each name be checked by itself.
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(Assets, ASearchPathIsTriedAfterTheAssetFolder) {
    std::filesystem::create_directory(assets / "extensions");
    writeSquare("both.png", kRed);
    writeSquare("extensions/both.png", kBlue);
    writeSquare("extensions/extra.png", kGreen);
    // The path is given relative to the asset folder. The red both.png there must win over the
    // blue one here.
    files().addSearchPath("extensions");

    Sprite& sprite = add<Sprite>(scene(), kMiddle, "both.png");
    EXPECT_EQ(colourAt(kMiddle), kRed);
    sprite.setAsset("extra.png");
    EXPECT_EQ(colourAt(kMiddle), kGreen);
}

TEST_F(Assets, ASceneChangeLetsGoOfTheTexturesThatNothingUses) {
    for (const char* name : {"shared.png", "old.png"}) {
        writeSquare(name, kRed);
        add<Sprite>(scene(), kMiddle, name);
    }
    drawWhole();
    // Only the GL names are kept, not the textures, so that the test is not itself a user of
    // old.png.
    const GLuint shared = textures().get("shared.png")->name();
    const GLuint old = textures().get("old.png")->name();
    // Without this, the later check that the texture is gone could pass for one that was never
    // there.
    ASSERT_TRUE(glIsTexture(old));

    auto next = std::make_shared<Scene>();
    // The next scene uses the picture before the old scene goes, so its texture has a user
    // throughout.
    add<Sprite>(*next, kMiddle, "shared.png");
    director().replaceScene(next, {Transition::Kind::ProgressInOut, 1});
    wait(kFrame + 1);
    EXPECT_FALSE(glIsTexture(old));
    EXPECT_TRUE(glIsTexture(shared));
}

TEST_F(Assets, APictureLargerThanTheUploadBudgetShowsWithinAFewFrames) {
    // At four bytes a pixel this is 4,800,000 bytes. The test means nothing if the budget has room
    // for that.
    ASSERT_GT(kLarge.area() * 4, TextureCache::kUploadBudget);
    writePicture("large.png", flatImage(kLarge, withAlpha(kRed)));
    add<Sprite>(scene(), kMiddle, "large.png");
    // The first frame has it decoded, and the next has room for it alone.
    for (int frame = 0; frame < 3; ++frame) {
        engine().draw();
        // Waiting for the worker after each frame makes the number of frames needed independent of
        // the speed of the machine.
        worker().wait();
    }
    EXPECT_EQ(lastFrame().at(512, 384).rgb(), kRed);
}

TEST_F(Assets, OnceAPictureIsUploadedItsDecodedPixelsAreFreed) {
    const std::size_t before = heapBytesHeld();
    {
        const Image picture = flatImage(kLarge, withAlpha(kRed));
        // A counter stuck at one value would let the last check pass, so it must first be seen to
        // rise by these bytes.
        ASSERT_GE(heapBytesHeld(), before + picture.bytes.size()) << "the counter does not count";
        writePicture("large.png", picture);
    }
    add<Sprite>(scene(), kMiddle, "large.png");
    EXPECT_EQ(colourAt(kMiddle), kRed);
    // The heap may also have shrunk, and an unsigned difference would then be huge, hence the
    // signed type.
    const auto grown = static_cast<std::ptrdiff_t>(heapBytesHeld() - before);
    // A tenth of the decoded size, 480,000 bytes, is left for everything else that loading and
    // drawing may keep.
    EXPECT_LT(grown, static_cast<std::ptrdiff_t>(kLarge.area() * 4 / 10));
}

TEST_F(Assets, AMissingOrDamagedSoundIsLoggedOnceByName) {
    data.write("noise.mp3", "This is no sound at all.");
    const auto loudspeakers = openLoudspeakers("dummy");
    for (int use = 0; use < 2; ++use) {
        loudspeakers->playMusic("missing.mp3");
        loudspeakers->playEffect("missing.mp3");
        loudspeakers->playEffect("noise.mp3");
    }
    // Six requests give two warnings: music and effects share the one for missing.mp3, and the
    // second round adds none.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("missing.mp3"), HasSubstr("noise.mp3")));
}

TEST_F(Assets, WithoutAnAudioDeviceThereIsOneWarningAndSilence) {
    // No driver has this name, so opening fails, yet the result must still take calls to play.
    const auto loudspeakers = openLoudspeakers("none-such");
    loudspeakers->playMusic("music.mp3");
    loudspeakers->playEffect("effect.mp3");
    // The test wrote neither sound file, but without a device that is not worth a warning of its
    // own.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no sound")));
}

}  // namespace
}  // namespace vantoria::testing
