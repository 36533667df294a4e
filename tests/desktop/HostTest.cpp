// What the game hands to the desktop's opener, and what it keeps from it.

#include <DesktopHost.h>
#include <HostCalls.h>
#include <RatePrompt.h>

#include "RealGame.h"

namespace vantoria::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

class Host : public RealGame {
protected:
    // The opener is a separate process that writes its log in its own time, so a test has to wait
    // for the first line.
    Goal somethingOpened() {
        return {"xdg-open", [this] { return !opener.opened().empty(); }};
    }

    const Sight moreGamesButton{"more_games_Btn.png", {949, 633}, kNarrowed};
};

TEST_F(Host, ASharedPictureOpensInAViewerThatHoldsUpNeitherThisGameNorTheNext) {
    // Has a two-byte UTF-8 letter, a quote, spaces and characters that mean something to a shell
    // or in a URL. Each of those bytes must arrive percent-encoded, so ë becomes %C3%AB and the
    // percent sign itself %25.
    const std::string oddName = "Zoë's $(art) #1; 100%";
    // The data directory is given as a bare name relative to this one, yet the URL expected below
    // is absolute.
    workingDirectory = scratch.path();
    data = oddName;
    create_directory(scratch.path() / oddName);
    scratch.write(oddName + "/settings.ini", "isSavePhotodone_full=1\n");
    std::filesystem::copy_file(VANTORIA_ASSETS_DIR "/PA_usepattern_1.png",
                               scratch.path() / oddName / "Image_Save_1.png");

    start();
    const Sight shareIcon{"btn_share_icon.png", narrowed({129.5, 352}), kNarrowed * 0.7};
    tap(galleryButton, seeing(shareIcon));
    tap(shareIcon, somethingOpened());
    // Each also passes for an empty list, but the goal of the tap before has already made sure of
    // one entry.
    EXPECT_THAT(opener.opened(), Each("file://" + canonical(scratch.path()).string() +
                                      "/Zo%C3%AB%27s%20%24%28art%29%20%231%3B%20100%25/Image_Save_1.png"));

    display.perform(gesture::keys({"Escape"}));
    waitFor(seeing(playButton));
    quit();
    start();
    waitFor(firstFrame());
    quit();
}

TEST_F(Host, MoreGamesOpensThePageGiven) {
    // A shell would expand $USER and cut the address at & and ;. The log has one line per
    // argument, so the page must come through whole as a single one.
    const std::string page = "https://example.org/games?for=$USER&age=4;5";
    start({"--more-games-url", page});
    tap(moreGamesButton, somethingOpened());
    quit();
    EXPECT_THAT(opener.opened(), Each(page));
}

TEST_F(Host, MoreGamesLeadsNowhereByDefault) {
    start();
    tap(moreGamesButton, {"a log line", [&] { return !game->errors().empty(); }});
    quit();
    EXPECT_THAT(game->errors(), HasSubstr("--more-games-url"));
    EXPECT_THAT(opener.opened(), IsEmpty());
}

TEST_F(Host, AMissingOpenerIsLogged) {
    // With this folder as the whole search path, no xdg-open can be found.
    variables["PATH"] = scratch.path();
    start({"--more-games-url", "https://example.org"});
    tap(moreGamesButton, {"a log line", [&] { return !game->errors().empty(); }});
    quit();
    EXPECT_THAT(game->errors(), HasSubstr("xdg-open"));
}

// The game only ever names its own pictures, so this one calls the host directly.
TEST(Sharing, OnlyAPlainFileOfTheDataDirectoryIsOpened) {
    const FakeOpener opener;
    setenv("PATH", opener.searchPath().c_str(), 1);
    const TempFolder outside;
    const std::filesystem::path data = outside.path() / "data";
    create_directories(data / "folder");
    for (const char* file : {"secret.png", "data/picture.png", "data/folder/deep.png"})
        outside.write(file, "");
    // The link lies in the data directory but leads out of it, so a check of the name alone would
    // let it pass.
    create_symlink(outside.path() / "secret.png", data / "link.png");

    desktop::DesktopHost host({}, data);
    const HostBridge::Method& callShare = *host.bridge().find(kCallShare);
    // The last name needs its explicit length: 12 characters, a null and 4 more make 17. Without
    // it the string would end at the null and become the very name that is accepted below.
    const Words refused{"",
                        "/",
                        "/..",
                        "/missing.png",
                        "/folder",
                        "/folder/deep.png",
                        "/link.png",
                        "/../secret.png",
                        "/" + (outside.path() / "secret.png").string(),
                        std::string("/picture.png\0.exe", 17)};
    for (const std::string& name : refused) {
        Words log;
        // The sink refers to the log of this round, so it is taken out again before that log goes
        // out of scope.
        setLogSink([&](LogLevel, const std::string& line) { log.push_back(line); });
        callShare(name);
        setLogSink({});
        EXPECT_THAT(log, ElementsAre(HasSubstr("cannot share"))) << name;
    }

    callShare("/picture.png");
    // Exactly one entry is expected, so a refused name that had reached the opener would show up
    // here as another.
    await("xdg-open", [&] { return !opener.opened().empty(); });
    EXPECT_THAT(opener.opened(), ElementsAre(::testing::EndsWith("/data/picture.png")));
}

// Leaving it out is no fault, so only a developer hears of it.
TEST(RatePrompt, WithoutAPageIsNotedInTheVerboseLogAlone) {
    std::vector<std::pair<LogLevel, std::string>> log;
    setLogSink([&](LogLevel level, const std::string& line) { log.emplace_back(level, line); });
    desktop::RatePrompt({}).show(true);
    setLogSink({});
    EXPECT_THAT(log, ElementsAre(Pair(LogLevel::Debug, HasSubstr("--review-url"))));
}

}  // namespace
}  // namespace vantoria::testing
