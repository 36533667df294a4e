// Options, folders, and each way in which a start can fail.

#include "RealGame.h"

namespace vantoria::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The tests change `variables`, `program` or `data` before a start, because the process gets them
// only at that moment.
class StartUp : public RealGame {
protected:
    // exitCode() comes first because it waits for the end, after which both output files are
    // complete. The pattern covers the whole error output, so it allows exactly one line. A code
    // of 1 also rules out a crash (128 and more) and a program that could not be started (127).
    static void expectRefusal(Process& process, const std::string& reason) {
        EXPECT_EQ(process.exitCode(), 1) << reason;
        EXPECT_THAT(process.errors(), AllOf(MatchesRegex("vantoria: [^\n]+\n"), HasSubstr(reason)));
        EXPECT_EQ(process.output(), "");
    }

    // The copy has no assets beside it until a test puts them there. copy_file() throws if the
    // target exists, so call this once in a test.
    void useACopyOfTheProgram() {
        program = scratch.path() / "vantoria";
        fs::copy_file(VANTORIA_PROGRAM, program);
    }
};

TEST_F(StartUp, HelpAndVersionAreAnsweredWithoutADisplay) {
    // The variable must go before run(), which would otherwise pass on the fixture's display.
    variables.erase("DISPLAY");
    run({"--help"});
    EXPECT_EQ(game->exitCode(), 0);
    for (const char* option : {"--data-dir", "--assets", "--size", "--fullscreen", "--more-games-url",
                               "--review-url", "--verbose", "--version"}) {
        EXPECT_THAT(game->output(), HasSubstr(option));
    }

    run({"--version"});
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_THAT(game->output(), MatchesRegex("Vantoria [0-9.]+\n"));
}

TEST_F(StartUp, ABadOptionIsNamedInOneLine) {
    const std::vector<Words> badOptions{
        {"--colour"},
        {"--size"},
        {"--size", "800"},
        {"--size", "0x600"},
        {"--size", "800x600x2"},
        {"--size", "99999999999x600"},
        {"--more-games-url", "file:///etc/passwd"},
        {"--more-games-url", "https://"},
        {"--review-url", "example.org"},
        {"--review-url", "https://example.org --flag"},
    };
    for (const Words& options : badOptions) {
        SCOPED_TRACE(options.back());
        // start() puts valid folders in front, so only the added option can be at fault.
        start(options);
        // The message must name the option itself, which is the first word, and not its value.
        expectRefusal(*game, options.front());
    }
}

TEST_F(StartUp, NoDisplayOrNoGlIsSaidInOneLine) {
    variables.erase("DISPLAY");
    start();
    expectRefusal(*game, "display");

    // SDL's dummy driver needs no display, so the start gets further and fails at OpenGL instead.
    variables["SDL_VIDEODRIVER"] = "dummy";
    start();
    expectRefusal(*game, "OpenGL");
}

TEST_F(StartUp, AMissingOrWrongAssetsDirectoryIsNamedInOneLine) {
    scratch.write("holiday.png", "");
    // The first folder does not exist. The second does, but holds no assets, so existence alone
    // must not satisfy the program.
    for (const fs::path& folder : {fs::path("/no/such/assets"), scratch.path()}) {
        run({"--data-dir", data, "--assets", folder});
        expectRefusal(*game, folder);
    }

    // Without --assets the program looks beside itself, and the bare copy has nothing there.
    useACopyOfTheProgram();
    run({"--data-dir", data});
    expectRefusal(*game, scratch.path() / "assets");
}

TEST_F(StartUp, AnUnwritableDataDirectoryIsNamedInOneLine) {
    scratch.write("file", "");
    // Places where even root cannot write.
    for (const fs::path& folder : {scratch.path() / "file", fs::path("/proc/vantoria"), fs::path("/proc")}) {
        data = folder;
        start();
        expectRefusal(*game, "data directory " + folder.string());
    }
}

TEST_F(StartUp, ADataDirectoryServesOneGameAtATimeAndIsFreeAgainAfterAKill) {
    start();
    waitFor(seeing(playButton));
    // The added "." spells the same folder differently, so comparing the paths as text would not
    // find the clash.
    Process second({program, "--assets", VANTORIA_ASSETS_DIR, "--data-dir", data / "."}, variables);
    expectRefusal(second, "another Vantoria");

    // Destroying the process sends SIGKILL, so the game has no chance to tidy up. The next start
    // shows that nothing left behind blocks the folder.
    game.reset();
    awaitEmptyScreen();
    start();
    waitFor(seeing(playButton));
    quit();
}

TEST_F(StartUp, TheDataDirectoryIsMadeInTheUsersUsualPlace) {
    // No --data-dir is given here, so the folder can only come from the environment.
    const auto expectDataIn = [&](const fs::path& folder) {
        run({"--assets", VANTORIA_ASSETS_DIR});
        waitFor(firstFrame());
        quit();
        EXPECT_TRUE(is_directory(folder)) << folder;
    };

    // Neither HOME nor XDG_DATA_HOME is set yet, as the child inherits only PATH. With no usual
    // place to go, the program must point to the option.
    run({"--assets", VANTORIA_ASSETS_DIR});
    expectRefusal(*game, "--data-dir");

    variables["HOME"] = scratch.path();
    // HOME is set as well, so this also shows that XDG_DATA_HOME goes first. Once it is erased
    // below, the folder under HOME is used.
    variables["XDG_DATA_HOME"] = scratch.path() / "xdg";
    expectDataIn(scratch.path() / "xdg/vantoria");

    variables.erase("XDG_DATA_HOME");
    expectDataIn(scratch.path() / ".local/share/vantoria");
}

TEST_F(StartUp, TheAssetsBesideTheProgramAreFoundFromAnyDirectory) {
    useACopyOfTheProgram();
    fs::create_directory_symlink(VANTORIA_ASSETS_DIR, scratch.path() / "assets");
    // The working directory is "/", so a search relative to it would not find the link beside the
    // program.
    run({"--data-dir", data});
    waitFor(seeing(playButton));
    quit();
}

TEST_F(StartUp, AnInstalledProgramFindsItsAssetsAndHasADesktopEntryWithAnIcon) {
    // Installs from the build tree into the scratch folder. A failing cmake throws here, before
    // any file is checked.
    runCommand({VANTORIA_CMAKE, "--install", VANTORIA_BUILD_DIR, "--prefix", scratch.path()});
    EXPECT_THAT(scratch.read("share/applications/vantoria.desktop"),
                AllOf(HasSubstr("\nExec=vantoria\n"), HasSubstr("\nIcon=vantoria\n")));
    EXPECT_THAT(scratch.read("share/icons/hicolor/scalable/apps/vantoria.svg"), HasSubstr("<svg"));
    std::istringstream fonts(scratch.read("share/vantoria/assets/fonts.tsv"));
    // Each row is a family, a tab and a file name. The loop ends when either part cannot be read.
    for (std::string family, file; std::getline(fonts, family, '\t') && std::getline(fonts, file);)
        EXPECT_NE(scratch.read("share/vantoria/assets/" + file + ".copyright"), "") << file;
    EXPECT_THAT(scratch.read("share/vantoria/assets/tahoma.ttf.copyright"), HasSubstr("DejaVu"));

    program = scratch.path() / "bin/vantoria";
    // No --assets here either, so the play button shows only if the installed program finds its
    // own folder.
    run({"--data-dir", data});
    waitFor(seeing(playButton));
    quit();
    EXPECT_EQ(game->errors(), "");
}

TEST_F(StartUp, TheWindowHasTheSizeAskedForAndLeavesTheCompositorOn) {
    const std::vector<std::pair<Words, PixelSize>> cases{
        {{}, {1024, 768}},
        {{"--size", "640x400"}, {640, 400}},
    };
    for (const auto& [options, size] : cases) {
        start(options);
        // The window must exist before its size can be asked for, and the first frame proves that
        // it does.
        waitFor(firstFrame());
        EXPECT_EQ(display.windowSize(), size) << ::testing::PrintToString(options);
        // SDL can set this property, which asks a compositor to step aside for the window.
        EXPECT_FALSE(display.windowHasProperty("_NET_WM_BYPASS_COMPOSITOR"));
        quit();
    }
}

TEST_F(StartUp, ThePictureAndTheMouseFollowTheSizeOfTheWindowThatThereIs) {
    // With no window manager to grant fullscreen, the window keeps its size in the middle of the screen.
    constexpr PixelSize kWindow{640, 400};
    // Gives 640 / 1024 = 0.625 across and 400 / 768 = 0.521 up. With the corner at (192, 184), the
    // music button moves from (340, 212) to about (404.5, 294.4).
    const Vec2 scale = kWindow.inUnits() * Vec2{1.0 / kDisplaySize.width, 1.0 / kDisplaySize.height};
    const Vec2 corner = (kDisplaySize.inUnits() - kWindow.inUnits()) * 0.5;
    const auto inTheWindow = [&](const Sight& sight) {
        return Sight(sight.name(), corner + sight.centre() * scale, kNarrowed * scale);
    };

    start({"--fullscreen", "--size", "640x400"});
    // The tap goes to the converted centre, so the goal is met only if the mouse is converted as
    // well as the picture.
    tap(inTheWindow(musicButton), seeing(inTheWindow(mutedMusicButton)));
    EXPECT_EQ(display.windowSize(), kWindow);

    // The window now covers the screen, so the ordinary sights fit again without conversion.
    display.fillScreenWithWindow();
    tap(mutedMusicButton, seeing(musicButton));
    quit();
}

TEST_F(StartUp, VerboseShowsWhereATouchEnded) {
    start({"--verbose"});
    // The tap repeats until the log ends in a newline, which means that the last line is complete.
    repeat(gesture::tap({800, 100}), {"a log line", [&] { return game->errors().ends_with('\n'); }});
    quit();
    EXPECT_THAT(game->errors(), HasSubstr("Vec2(POSITION_X*800, POSITION_Y*100);"));
}

}  // namespace
}  // namespace vantoria::testing
