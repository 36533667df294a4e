// vantoria-assets: makes one asset from one source by a named recipe. art/CMakeLists.txt says which.

#include "TextFile.h"
#include "picture/Cards.h"
#include "picture/ContactSheets.h"
#include "picture/LineArt.h"
#include "sound/Mp3.h"

#include <CLI/CLI.hpp>

#include <array>
#include <iostream>

namespace {

using namespace art;
using Path = std::filesystem::path;

// A subcommand that makes one PNG. These recipes differ only in `make`, so another one needs no
// more than a row in the table below; `run` supplies the size and writes the file.
struct PictureRecipe {
    const char* name;
    const char* makes;
    Bitmap (*make)(const Path& source, AssetSize size);
};

constexpr std::array kPictureRecipes{
    PictureRecipe{"plain", "The SVG as it is drawn", plainPicture},
    PictureRecipe{"fill", "The picture that takes paint", fillPicture},
    PictureRecipe{"picture-outline", "The bold lines above a colouring picture", pictureOutline},
    PictureRecipe{"page-outline", "The bold lines above an own page", pageOutline},
    PictureRecipe{"line-sticker", "Lines on white within the outline, clear around it", lineSticker},
    PictureRecipe{"page-thumbnail", "A framed miniature of an own page", pageThumbnail},
    PictureRecipe{"pattern-thumbnail", "A framed miniature of a pattern", patternThumbnail},
    PictureRecipe{"font-sample", "A card with a word in the font", fontSample},
};

// `source` belongs to the caller, so that `main` can still name it when an exception has ended
// this function.
int run(int argc, char** argv, Path& source) {
    Path sizes = "art/sizes.tsv";
    Path output;

    CLI::App app{"Turns Vantoria's art sources into assets."};
    app.require_subcommand(1);
    app.add_option("--sizes", sizes, "The table of picture sizes")->capture_default_str();
    // All subcommands store into the same two paths, which works because exactly one subcommand is
    // required.
    const auto addRecipe = [&](const char* name, const char* makes, std::function<void()> run) {
        CLI::App* command = app.add_subcommand(name, makes)->callback(std::move(run));
        command->add_option("source", source)->required();
        command->add_option("output", output)->required();
    };

    for (const PictureRecipe& recipe : kPictureRecipes) {
        // The callback runs during `parse`, after this loop is over, so it keeps its own copy of
        // `make`. The paths are captured by reference, because they are filled in only then.
        addRecipe(recipe.name, recipe.makes, [&, make = recipe.make] {
            // The size is looked up by file name alone: an output of out/a.png asks the table for
            // a.png.
            writePng(make(source, SizeTable(sizes).sizeOf(output.filename())), output);
        });
    }
    addRecipe("sound", "An MP3 of the score",
              [&] { writeMp3(synthesise(parseScore(readFile(source))), output); });
    addRecipe("sheets", "A folder of contact sheets from a folder of assets",
              [&] { writeContactSheets(source, output); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here as well; `exit` prints the text and returns 0 for it.
        // Errors from a recipe are of other types and go on to `main`.
        return app.exit(error);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Path source;
    try {
        return run(argc, argv, source);
    } catch (const std::exception& error) {
        std::cerr << source.string() << ": error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
