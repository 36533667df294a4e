// Text in the shipped fonts, and what stands in where they fail.

#include <core/Utf8.h>
#include <scene/Label.h>

#include <fstream>

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Measures and draws text to check the size, place and colour of labels and which font each
// character comes from. Fonts are told apart by their ink, the sum of all alpha values in a text's
// picture, since sums can be added up character by character. The plain font is the one that
// stands in, both for single characters that a font lacks and for fonts that cannot be loaded.
constexpr const char* kPlainFont = "";
constexpr const char* kCapitalsFont = "Bubble Letters.ttf";

class Labels : public Stage {
protected:
    // Adds up every fourth byte from the fourth on, which is the alpha of each pixel. A sum of 0
    // means that nothing was drawn.
    static int inkOf(const std::string& text, const std::string& font) {
        const Image image = fonts().set(text, {font, 24}).image;
        int ink = 0;
        for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += 4) ink += image.bytes[alpha];
        return ink;
    }

    static Vec2 sizeOf(const std::string& text) { return Label(text, {kPlainFont, 40}).contentSize(); }
};

TEST_F(Labels, ALabelIsCentredOnItsPositionAtItsSizeAndInItsColour) {
    add<Label>(scene(), kMiddle, "HIH", FontChoice{kPlainFont, 100}).setColor(kRed);
    const Rect lit = litArea();
    EXPECT_LT((lit.centre() - kMiddle).length(), 5);
    EXPECT_NEAR(lit.size().y, 73, 5) << "capitals are about three quarters of the font size";
    EXPECT_EQ(colourAt(kMiddle), kRed);
}

TEST_F(Labels, ItIsAsLargeAsItsLines) {
    const Vec2 line = sizeOf("Mia");
    // The second line is narrower, so the width is that of the wider line while the height
    // doubles.
    EXPECT_EQ(sizeOf("Mia\nM"), line * Vec2(1, 2));
    // The space between the words makes it more than twice as wide.
    EXPECT_GT(sizeOf("Mia Mia").x, 2 * line.x);
}

TEST_F(Labels, AnEmptiedLabelShowsNothing) {
    add<Label>(scene(), kMiddle, "Mia", FontChoice{kPlainFont, 40}).setText("");
    EXPECT_TRUE(litArea().empty());
}

TEST_F(Labels, OnlyTheCharactersAFontLacksComeFromThePlainFont) {
    // If both fonts gave the same ink, the sum below could not tell which of them wrote a
    // character.
    EXPECT_NE(inkOf("A", kCapitalsFont), inkOf("A", kPlainFont));
    EXPECT_EQ(inkOf("AЖA", kCapitalsFont), 2 * inkOf("A", kCapitalsFont) + inkOf("Ж", kPlainFont));

    const auto heightOf = [](const char* text) {
        return fonts().set(text, {kCapitalsFont, 24}).image.size.height;
    };
    EXPECT_EQ(heightOf("A A"), heightOf("A")) << "a space has no ink, yet it is the font's own";
}

// Some fonts list a character and then draw nothing for it.
TEST_F(Labels, EveryShippedFontWritesEveryEuropeanLetterWithInk) {
    std::u32string letters;
    // The Greek letters stop at Ρ because the code point after it is not assigned.
    for (const auto& [first, last] : {std::pair{U'!', U'~'}, {U'®', U'ž'}, {U'Α', U'Ρ'}, {U'Ѐ', U'џ'}}) {
        for (char32_t letter = first; letter <= last; ++letter) letters += letter;
    }

    std::ifstream table(assets / "fonts.tsv");
    ASSERT_TRUE(table);
    // A row is a family, a tab and a file name. The loop ends as soon as either half is missing.
    for (std::string family, file; std::getline(table, family, '\t') && std::getline(table, file);) {
        std::u32string blank;
        for (const char32_t letter : letters) {
            // Blank letters are collected, so that a failure names all those of a font at once.
            if (inkOf(encodeUtf8({&letter, 1}), file) == 0) blank += letter;
        }
        EXPECT_EQ(encodeUtf8(blank), "") << file;
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Labels, AMissingOrBrokenFontIsLoggedOnceAndThePlainFontStandsIn) {
    // The first file does not exist, and the second does but is no font.
    for (const char* font : {"nowhere.ttf", "fonts.tsv"}) {
        // Asking again in another size must not log the font again.
        for (const int size : {20, 30}) {
            EXPECT_EQ(fonts().set("Mia", {font, size}).image, fonts().set("Mia", {kPlainFont, size}).image);
        }
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("nowhere.ttf"), HasSubstr("fonts.tsv")));
}

}  // namespace
}  // namespace vantoria::testing
