// Vantoria on the Linux desktop.

#include <LaunchHandler.h>
#include <app/MainLoop.h>

#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "DesktopHost.h"
#include "Folders.h"

namespace vantoria::desktop {
namespace {

void printLine(const std::string& line) {
    std::fprintf(stderr, "vantoria: %s\n", line.c_str());
}

void play(const Options& options) {
    setLogSink([verbose = options.verbose](LogLevel level, const std::string& line) {
        if (verbose || level != LogLevel::Debug) printLine(line);
    });

    const std::filesystem::path assets = findAssets(options.assets);
    const DataFolder data(options.dataDir);

    LaunchHandler game;
    Window window({"Vantoria", options.size, options.fullscreen}, game.surfaceAttributes());
    const std::unique_ptr<Audio> speakers = openAudioDevice();
    Environment environment;
    Disk disk;
    DesktopHost host(options, data.path());

    Engine engine(game, {window, *speakers, environment, disk, host.bridge(), host, assets, data.path()});
    runMainLoop(engine);
}

}  // namespace
}  // namespace vantoria::desktop

int main(int argc, char** argv) {
    using namespace vantoria::desktop;
    try {
        if (const auto options = parseCommandLine(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        printLine(error.what());
        return EXIT_FAILURE;
    }
}
