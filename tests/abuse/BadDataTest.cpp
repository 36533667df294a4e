// What the game makes of a data folder that something else has been at.
#include <gmock/gmock.h>

#include "support/Game.h"

namespace vantoria::testing {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct BadFile {
    std::string name;
    std::string bytes;
};

// GoogleTest builds the end of each test's name from this, so the names given to BadSettings must
// be unique and hold only letters, digits and underscores. Those in badPictures appear only in
// messages and may have spaces.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

std::string noise(std::size_t length) {
    std::mt19937 chance(1);  // NOLINT(cert-msc*): the same every run
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(chance());
    return bytes;
}

/// Every setting that the game reads on its way: the picture counts at `countValue`, the rest at `value`.
std::string allSettingsAt(const std::string& value, const std::string& countValue) {
    std::string text;
    for (const char* key : {"isSavePhotodone_full", "isSavePhotodone2"})
        text += key + "="s + countValue + "\n";
    for (const char* key : {"create_custom_color", "Color_Value_R62", "Color_Touch_Value",
                            "Next_Previous_count", "display_rate_popup"}) {
        text += key + "="s + value + "\n";
    }
    return text;
}

std::string allSettingsAt(const std::string& value) {
    return allSettingsAt(value, value);
}

class BadSettings : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSettings, PlayAsOnTheFirstDayAndGoodLinesAreKept) {
    Game game;
    // The good line comes first: after bytes that end without a line break, such as CutInAKey, it
    // would become part of the broken line.
    game.data.write("settings.ini", "isSavePhotodone3=7\n" + GetParam().bytes);

    game.openPicture(2, 1);
    game.drag({{300, 300}, {400, 300}});
    EXPECT_EQ(game.colourAt({310, 292}), (Color3B{214, 221, 30})) << "the first colour";
    game.choose(swatchSpot(2));
    EXPECT_EQ(game.stored("Color_Touch_Value"), 2) << "the first page";

    game.choose(kCustomColourButton);
    game.choose("colorpicker_color_Done.png");
    game.choose(swatchSpot(62));
    // The tap on spot 62 must leave 61 stored: nothing may stand there, although several of the
    // files give a Color_Value_R62.
    EXPECT_EQ(game.stored("Color_Touch_Value"), 61) << "the first mixed colour, with none beside it";

    game.tapDone();
    game.tapDone();
    game.wait(1);
    game.choose("home_Btn.png");
    // A count that cannot be used is taken as 0, so both files get the number 1.
    EXPECT_TRUE(game.data.has("SavePhoto2_1.png"));
    EXPECT_TRUE(game.data.has("Image_Save_1.png"));
    EXPECT_EQ(game.review.prompts, 1);
    EXPECT_EQ(game.stored("isSavePhotodone3"), 7);
}

// BeyondAnInteger is 2 to the 32nd plus 12, which would pass for 12 if it were cut to 32 bits.
// ExtremeIntegers takes the greatest int, where adding 1 overflows, and the least for the counts.
// The 256 in JustOutOfRange is one more than a byte can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettings,
    ::testing::Values(BadFile{"Garbage", noise(100'000)}, BadFile{"Zeroed", std::string(4096, '\0')},
                      BadFile{"CutInAKey", "Color_Touch_Va"},
                      BadFile{"CutBeforeAValue", "Color_Touch_Value="},
                      BadFile{"NotNumbers", allSettingsAt("12x")}, BadFile{"Negative", allSettingsAt("-1")},
                      BadFile{"ExtremeIntegers", allSettingsAt("2147483647", "-2147483648")},
                      BadFile{"BeyondAnInteger", allSettingsAt("4294967308")},
                      BadFile{"JustOutOfRange",
                              "isSavePhotodone_full=0\nisSavePhotodone2=0\ncreate_custom_color=145\n"
                              "Color_Value_R62=256\nColor_Touch_Value=145\nNext_Previous_count=13\n"}),
    ::testing::PrintToStringParamName());

std::vector<BadFile> badPictures() {
    const auto pngOf = [](PixelSize size) {
        const std::vector<std::byte> png = encodePng(flatImage(size, {255, 0, 0, 255})).value();
        // The length is given because a PNG holds zero bytes, and a string made from the pointer
        // alone would end at the first.
        return std::string(reinterpret_cast<const char*>(png.data()), png.size());
    };
    const std::string whole = pngOf({678, 520});

    // A header, with its checksum, for 60,000 x 60,000 pixels: 14 GB.
    const std::string boast = "IHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0\x80\xd2\x75\x42"s;
    // The last entry overwrites the header in place. 8 bytes of signature and 4 of length come
    // before IHDR, hence 12; the 21 new bytes cover the type, 13 bytes of fields and the checksum,
    // so what follows stays where it was.
    return {{"empty", ""},
            {"garbage", noise(1000)},
            {"cut in the header", whole.substr(0, 20)},
            {"cut in the pixels", whole.substr(0, whole.size() / 2)},
            {"oversized", pngOf({40'000, 10})},
            {"claims to be huge", std::string(whole).replace(12, boast.size(), boast)}};
}

struct GalleryOf {
    const char* screen;
    const char* countKey;
    const char* fileFormat;
    void (*open)(Game&);
};

void PrintTo(const GalleryOf& gallery, std::ostream* out) {
    *out << gallery.screen;
}

class BadPicture : public ::testing::TestWithParam<GalleryOf> {};

TEST_P(BadPicture, LeavesTheSameGapAsAMissingOneAndIsLoggedOnce) {
    const GalleryOf& gallery = GetParam();
    const std::string first = format(gallery.fileFormat, 1);
    Game game;
    // Counts two pictures while only the second is written, so the first is missing and its gap
    // becomes the pattern for the bad files.
    game.data.write("settings.ini", gallery.countKey + "=2\n"s);
    game.writePicture(format(gallery.fileFormat, 2), flatImage({678, 520}, {0, 0, 255, 255}));
    const auto lookAtGallery = [&] {
        // Drops the warnings of the last visit, so that the checks below see only those of this
        // one.
        game.warnings.clear();
        gallery.open(game);
        game.choose("Share_gallary_Icon.png");
        return game.screen();
    };

    const Image withGap = lookAtGallery();
    // Without this, two screens that both show no picture would count as equal.
    ASSERT_EQ(game.colourAt({680, 450}), (Color3B{0, 0, 255})) << "the second picture";
    for (const BadFile& bad : badPictures()) {
        game.data.write(first, bad.bytes);
        EXPECT_EQ(lookAtGallery(), withGap) << bad.name;
        EXPECT_THAT(game.warnings, ElementsAre(HasSubstr(first))) << bad.name;
    }

    // Were they read, the pipe would wait for a writer forever, the device give zeros without end and the
    // hole a gigabyte of them after a picture.
    constexpr std::uintmax_t kHole = std::uintmax_t{1} << 30;
    const std::filesystem::path path = game.data.path() / first;
    const std::vector<std::pair<const char*, std::function<void()>>> specialFiles{
        {"pipe", [&] { game.data.makePipe(first); }},
        {"link to a device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"followed by a hole", [&] {
             // The picture at the front is whole, so only what follows it can give the file away.
             // The added gigabyte is a hole and takes next to no room on the disk.
             game.writePicture(first, flatImage({678, 520}, {255, 0, 0, 255}));
             std::filesystem::resize_file(path, kHole);
         }}};
    for (const auto& [name, make] : specialFiles) {
        // The pipe and the link cannot be made where a file stands, and the next picture could be
        // written through the link to the device.
        std::filesystem::remove(path);
        make();
        // Tried in a child process first, since a read that never returns would hang the whole run
        // here.
        ASSERT_TRUE(returnsInAChild([&] { readPng(path); })) << name;
        const std::uint64_t before = bytesRead();
        EXPECT_EQ(lookAtGallery(), withGap) << name;
        EXPECT_LT(bytesRead() - before, kHole / 100) << name << ": more than the gallery's own assets";
        EXPECT_THAT(game.warnings, ElementsAre(HasSubstr(first))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Galleries, BadPicture,
                         ::testing::Values(GalleryOf{"Home", "isSavePhotodone_full", "Image_Save_%d.png",
                                                     [](Game& game) { game.openHome(); }},
                                           GalleryOf{"Grid", "isSavePhotodone2", "SavePhoto2_%d.png",
                                                     [](Game& game) { game.openGrid(2); }}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace vantoria::testing
