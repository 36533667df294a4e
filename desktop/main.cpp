// Vantoria on the Linux desktop.

#include <LaunchHandler.h>
#include <app/MainLoop.h>

#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "DesktopHost.h"
#include "Folders.h"
#include "RatePrompt.h"

namespace vantoria::desktop {
namespace {

void printLine(const std::string& line) {
    std::fprintf(stderr, "vantoria: %s\n", line.c_str());
}

// The folders come first, so a missing one is reported before a window appears. The engine is made
// last because it works with the parts above it, and so it is destroyed first, while they still
// exist. The data folder's lock is held until after that.
void play(const Options& options) {
    const std::filesystem::path assets = findAssets(options.assets);
    const DataFolder data(options.dataDir);

    LaunchHandler game;
    Window window({"Vantoria", options.size, options.fullscreen}, game.surfaceAttributes());
    const std::unique_ptr<Audio> speakers = openAudioDevice();
    Environment environment;
    Disk disk;
    DesktopHost host(options, data.path());
    RatePrompt review(options.reviewUrl);

    Engine engine(game, {window, *speakers, environment, disk, host.bridge(), review, assets, data.path()});
    runMainLoop(engine);
}

void run(const Options& options) {
    // Set before either way is taken, as both may log. It copies the flag because the sink can
    // outlive the options.
    setLogSink([verbose = options.verbose](LogLevel level, const std::string& line) {
        if (verbose || level != LogLevel::Debug) printLine(line);
    });
    // The second copy returns after its box and does not touch the data folder, which the game
    // that started it has locked.
    if (options.askToRate) {
        RatePrompt::ask(options.reviewUrl);
    } else {
        play(options);
    }
}

}  // namespace
}  // namespace vantoria::desktop

int main(int argc, char** argv) {
    using namespace vantoria::desktop;
    try {
        // No options means that help or version was printed, which counts as success.
        if (const auto options = parseCommandLine(argc, argv)) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Failures from the command line, the folders or the game end here as one line on the
        // error stream.
        printLine(error.what());
        return EXIT_FAILURE;
    }
}
