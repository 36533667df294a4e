// The real program on a display of its own, played by looking at the screen.
//
// A lock may swallow a gesture, so gestures are repeated until they work. The game is held still between
// each look and its gesture: however slow the machine, a gesture meets the screen that it was meant for.
#pragma once

#include <gmock/gmock.h>

#include "FakeOpener.h"
#include "Sight.h"
#include "VirtualDisplay.h"
#include "support/Game.h"

namespace vantoria::testing {

/// Buttons, panels and popups are narrowed.
constexpr Vec2 kNarrowed{0.8, 1};

/// Where a point of a popup, or of the category list, shows.
constexpr Vec2 narrowed(Vec2 point) {
    return {512 + (point.x - 512) * kNarrowed.x, point.y};
}

class RealGame : public ::testing::Test {
protected:
    /// Something to wait for.
    struct Goal {
        Goal(std::string description, Condition condition)
            : what(std::move(description)), isMet(std::move(condition)) {}

        std::string what;
        Condition isMet;
    };

    /// A failed test leaves its latest look in the working directory, named after itself.
    void TearDown() override;

    /// Starts the program with exactly these options.
    void run(Words options);

    /// Starts it on the built assets and the data folder.
    void start(const Words& moreOptions = {});

    /// Asks it to end, and expects it to do so without complaint.
    void quit();
    void expectCleanEnd();

    /// The server takes a window away in its own time, and it must not be mistaken for the next game's.
    void awaitEmptyScreen();

    Goal firstFrame();
    Goal seeing(const Sight& sight);
    Goal seeing(Color3B colour, Rect somewhereIn);
    Goal written(const std::string& fileName);

    // Each throws if the game dies or the goal never comes.
    void waitFor(const Goal& goal);
    void repeat(const Words& gesture, const Goal& until);

    /// Makes the gesture only while `landmark` shows.
    void repeat(const Words& gesture, const Sight& landmark, const Goal& until);
    void tap(const Sight& button, const Goal& until) { repeat(gesture::tap(button.centre()), button, until); }

    // To set before starting
    std::filesystem::path program = VANTORIA_PROGRAM;
    std::filesystem::path workingDirectory = "/";

    TempFolder scratch;
    std::filesystem::path data = scratch.path() / "data";
    FakeOpener opener;
    VirtualDisplay display;
    Variables variables{{"DISPLAY", display.name()},
                        {"PATH", opener.searchPath()},
                        {"LANG", "C.UTF-8"},
                        {"SDL_AUDIODRIVER", "dummy"},
                        {"MESA_SHADER_CACHE_DISABLE", "true"}};

    std::optional<Process> game;

    /// As of the latest look.
    Image screen;

    const Sight playButton{"play_Btn.png", {514, 225}, kNarrowed};
    const Sight galleryButton{"Share_gallary_Icon.png", {109, 633}, kNarrowed};
    const Sight musicButton{"sound_on.png", {340, 212}, kNarrowed};
    const Sight mutedMusicButton{"sound_off.png", {340, 212}, kNarrowed};

private:
    void lookUntil(const Goal& goal, const std::function<void()>& otherwise);
};

}  // namespace vantoria::testing
