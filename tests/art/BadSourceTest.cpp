// A mistake in a source stops the build with a message that leads the artist to it.

#include "Folders.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace art {
namespace {

// Takes width and height only, so "200 160" becomes the view box "0 0 200 160".
std::string svg(const std::string& viewBox, const std::string& body = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + viewBox + "'>" + body + "</svg>";
}

TEST(BadSource, IsRefusedAndNamed) {
    struct Case {
        // Goes into the command unquoted, so it must stay a single plain word.
        const char* recipe;
        std::string source;
        const char* asset;
        const char* complaint;
    };
    const std::array cases{
        Case{"plain", "<svg", "play_Btn.png", "XML"},
        Case{"plain", svg("200 160"), "play_Btn.png", "proportions 160 x 160"},
        Case{"plain", svg("160 160"), "play_button.png", "not listed"},
        Case{"fill", svg("460 460", R"(<g stroke-width="4"/>)"), "InnerItemSelect_2_1.png", "exactly once"},
        Case{"line-sticker", svg("9 9", "<circle r='9' fill='red'/>"), "PA_linesticker_1.png", "no colour"},
        Case{"sound", "beats 3\nvoice\n| C4 D4 |", "BG.mp3", "line 3: a bar does not add up"},
    };

    const std::filesystem::path folder = kAssets.parent_path() / "bad-sources";
    create_directories(folder);
    const std::filesystem::path source = folder / "source";
    for (const Case& bad : cases) {
        // The temporary stream closes at the end of this statement, so the source is complete on
        // disk before the tool reads it. Opening it also empties what the case before left.
        std::ofstream(source) << bad.source;
        std::ostringstream command;
        // Streaming a path puts quotes around it, which keeps folders with spaces in one piece.
        // ASSET_TOOL is plain text and needs std::quoted for the same.
        command << std::quoted(ASSET_TOOL) << " --sizes " << kArt / "sizes.tsv" << ' ' << bad.recipe << ' '
                << source << ' ' << folder / bad.asset << " 2>" << folder / "errors";
        // A tool that could not be started gives a non-zero result too, so the two checks of the
        // message are what prove a real refusal.
        EXPECT_NE(std::system(command.str().c_str()), 0) << bad.complaint;
        const std::string errors = readFile(folder / "errors");
        EXPECT_TRUE(errors.starts_with(source.string())) << errors;
        EXPECT_NE(errors.find(bad.complaint), std::string::npos) << errors;
    }
    remove_all(folder);
}

}  // namespace
}  // namespace art
