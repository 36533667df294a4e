// Every family in the engine's index leads to a font of its own that can write a name and an age.

#include "Folders.h"
#include "Handle.h"
#include "TextFile.h"

#include <freetype/freetype.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace art {
namespace {

// A family listed twice keeps only its last file, which the count of 28 would reveal. A line
// without a tab makes at() throw.
std::map<std::string, std::string> filesByFamily() {
    std::map<std::string, std::string> files;
    for (const std::string& line : split(readFile(kAssets / "fonts.tsv"), '\n')) {
        const std::vector<std::string> cells = split(line, '\t');
        files[cells.at(0)] = cells.at(1);
    }
    return files;
}

TEST(Fonts, TwentyEightFamiliesAreTwentyEightFonts) {
    std::map<std::string, std::string> files = filesByFamily();
    // Taken out before counting, as it would be a 29th entry. The result of 1 also proves that the
    // index has a default.
    EXPECT_EQ(files.erase("default"), 1U);
    std::set<std::string> contents;
    // Compares the bytes and not the file names, so one font copied under two names would leave 27
    // contents.
    for (const auto& [family, file] : files) contents.insert(readFile(kAssets / file));
    EXPECT_EQ(files.size(), 28U);
    EXPECT_EQ(contents.size(), 28U);
}

TEST(Fonts, EachDrawsBothCasesAndTheDigits) {
    constexpr std::string_view kNeeded = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    FT_Library started = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&started), 0);
    // Declared before the faces, so that each face is released while its library is still alive.
    const Handle<FT_LibraryRec_, FT_Done_FreeType> library(started);
    for (const auto& [family, file] : filesByFamily()) {
        FT_Face opened = nullptr;
        ASSERT_EQ(FT_New_Face(library.get(), (kAssets / file).c_str(), 0, &opened), 0) << file;
        const Handle<FT_FaceRec, FT_Done_Face> face(opened);
        std::string missing;
        for (const char character : kNeeded) {
            const FT_UInt glyph = FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(character));
            // Glyph 0 is what a font gives for a character it lacks. Unscaled loading works in
            // font units and needs no size to be set first.
            const bool loads = glyph != 0 && FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_SCALE) == 0;
            // A glyph that loads but has no points would draw nothing, so it counts as missing as
            // well.
            if (!loads || face->glyph->outline.n_points == 0) missing += character;
        }
        EXPECT_EQ(missing, "") << file;
    }
}

}  // namespace
}  // namespace art
