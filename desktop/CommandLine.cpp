/*
 * Turns the arguments into Options with CLI11, which fills the fields in place while it parses.
 * Sizes and addresses are checked during the parse, so a bad one stops it. Help and version
 * requests also arrive as exceptions, but of the Success kind, and are answered here; other errors
 * pass on to the caller.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

namespace vantoria::desktop {
namespace {

constexpr int kLargestWindowSide = 16384;

// The whole text must be one number from 1 to the limit. "1024px" fails because reading stops
// before the end, an empty text or " 5" because no number starts there, and a number too large for
// int because from_chars reports it.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc{} || stop != text.end() || side < 1 || side > kLargestWindowSide)
        return std::nullopt;
    return side;
}

// Splits at the first x, so "1024x768" gives 1024 and 768, while "1x2x3" fails on "2x3". Without
// an x, the position plus one would wrap to 0 and read "1024" as its own height, hence the
// separate test.
engine::PixelSize parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        throw CLI::ValidationError("--size", "expected a width and a height such as 1024x768");
    return {*width, *height};
}

/// Returns the complaint, if any.
std::string checkWebAddress(const std::string& url) {
    const bool isWeb = (url.starts_with("http://") || url.starts_with("https://")) && !url.ends_with("://");
    // Refuses spaces and control characters. As unsigned values, the bytes of non-English letters
    // lie above the space and pass.
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
    return isWeb && isOneWord ? "" : "expected an http or https address";
}

}  // namespace

std::optional<Options> parseCommandLine(int argc, const char* const* argv) {
    Options options;
    CLI::App app("A colouring book for children.", "vantoria");
    app.set_version_flag("--version", "Vantoria " VANTORIA_VERSION);
    app.add_option("--data-dir", options.dataDir,
                   "Where pictures and settings are kept [$XDG_DATA_HOME/vantoria]")
        ->type_name("DIR");
    app.add_option("--assets", options.assets, "Where the game's own pictures, fonts and sounds are")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "Window size [1024x768]")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--more-games-url", options.moreGamesUrl, "The page behind the more-games buttons [none]")
        ->type_name("URL")
        ->check(checkWebAddress);
    app.add_option("--review-url", options.reviewUrl, "The page that the rate prompt leads to [no prompt]")
        ->type_name("URL")
        ->check(checkWebAddress);
    app.add_flag("--verbose", options.verbose, "Show log lines for developers");
    // Naming no group keeps the option out of the help text, and without an address to open it is
    // an error.
    app.add_flag(kAskToRateOption, options.askToRate)->needs("--review-url")->group("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Prints the help or the version.
        app.exit(answered);
        return std::nullopt;
    }
    return options;
}

}  // namespace vantoria::desktop
