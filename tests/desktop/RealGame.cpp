/*
 * Plays the game from outside: it starts the program, takes screenshots and sends gestures until a
 * goal is met. Everything that waits for a Goal goes through lookUntil(), which refreshes `screen`
 * before it asks the goal, so goals can be made before the game has drawn anything. Settings such
 * as `variables` and `program` are read by run(), and later changes reach only the next start.
 */
#include "RealGame.h"

#include <csignal>

namespace vantoria::testing {
namespace {

bool isEmpty(const Image& screen) {
    // A window that is still wholly black counts as empty too, so firstFrame() waits for something
    // to be drawn.
    return screen == flatImage(kDisplaySize, withAlpha(kBlack));
}

}  // namespace

void RealGame::TearDown() {
    // A test that failed before its first look has no picture to save.
    if (!HasFailure() || screen.bytes.empty()) return;
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::vector<std::byte> png = encodePng(screen).value();
    std::ofstream(test + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

void RealGame::run(Words options) {
    options.insert(options.begin(), program);
#ifdef __SANITIZE_ADDRESS__
    // The preloaded library comes ahead of the ASan runtime, which ASan refuses unless the check
    // of the link order is off.
    variables["LD_PRELOAD"] = VANTORIA_KEEP_LIBRARIES;
    variables["ASAN_OPTIONS"] = "verify_asan_link_order=0";
    variables["LSAN_OPTIONS"] = "print_suppressions=0:suppressions='" VANTORIA_KNOWN_LEAKS "'";
#endif
    // A game from an earlier run is destroyed first, which kills it if it is still going.
    game.emplace(options, variables, workingDirectory);
}

void RealGame::start(const Words& moreOptions) {
    Words options{"--assets", VANTORIA_ASSETS_DIR, "--data-dir", data};
    options.insert(options.end(), moreOptions.begin(), moreOptions.end());
    run(options);
}

void RealGame::quit() {
    game->signal(SIGTERM);
    expectCleanEnd();
}

void RealGame::expectCleanEnd() {
    EXPECT_EQ(game->exitCode(), 0) << game->errors();
    awaitEmptyScreen();
}

void RealGame::awaitEmptyScreen() {
    await("the window to go", [this] { return isEmpty(display.screenshot()); });
}

RealGame::Goal RealGame::firstFrame() {
    return {"the first frame", [this] { return !isEmpty(screen); }};
}

RealGame::Goal RealGame::seeing(const Sight& sight) {
    // The sight is copied, because callers pass temporaries that are gone before the goal is
    // asked.
    return {sight.name(), [this, sight] { return sight.isOn(screen); }};
}

RealGame::Goal RealGame::seeing(Color3B colour, Rect somewhereIn) {
    // The colour must match exactly, unlike in Sight::isOn(), but a single pixel in the area is
    // enough.
    const auto hasColour = [=, this](Vec2 point) { return colourAt(screen, point) == colour; };
    return {::testing::PrintToString(colour) + " near " + ::testing::PrintToString(somewhereIn.centre()),
            [=] { return std::ranges::any_of(pointsOf(somewhereIn), hasColour); }};
}

RealGame::Goal RealGame::written(const std::string& fileName) {
    return {fileName, [=, this] { return exists(data / fileName); }};
}

void RealGame::waitFor(const Goal& goal) {
    lookUntil(goal, [] {});
}

void RealGame::repeat(const Words& gesture, const Goal& until) {
    lookUntil(until, [&] { display.perform(gesture); });
}

void RealGame::repeat(const Words& gesture, const Sight& landmark, const Goal& until) {
    lookUntil(until, [&] {
        if (landmark.isOn(screen)) display.perform(gesture);
    });
}

void RealGame::lookUntil(const Goal& goal, const std::function<void()>& otherwise) {
    await(goal.what, [&] {
        bool met = false;
        game->whileStopped([&] {
            // Look, check and gesture share one stop. The input waits in the game's queue until it
            // continues.
            screen = display.screenshot();
            met = goal.isMet();
            if (!met) otherwise();
        });
        // Only an unmet goal makes the game's end an error, so a goal seen in the last look still
        // counts.
        if (!met && game->hasEnded()) {
            throw std::runtime_error(format("the game ended with %d before %s: %s", game->exitCode(),
                                            goal.what.c_str(), game->errors().c_str()));
        }
        return met;
    });
}

}  // namespace vantoria::testing
