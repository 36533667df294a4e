// What the command line asks for.
#pragma once

#include <core/Geometry.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vantoria::desktop {

/// Not for users: the program passes it to itself.
constexpr const char* kAskToRateOption = "--ask-to-rate";

struct Options {
    std::filesystem::path dataDir;  ///< Empty for the user's usual place.
    std::filesystem::path assets;   ///< Empty for the program's own.
    engine::PixelSize size{1024, 768};
    bool fullscreen = false;
    std::string moreGamesUrl;
    std::string reviewUrl;
    bool verbose = false;
    bool askToRate = false;  ///< Show the rate prompt instead of the game.
};

/// Nothing after --help or --version, which are answered here. Throws std::runtime_error for a bad option.
std::optional<Options> parseCommandLine(int argc, const char* const* argv);

}  // namespace vantoria::desktop
