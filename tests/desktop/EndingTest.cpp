/*
 * Starts the real game and ends it by signal, by the window's close button or by Escape, then
 * expects a clean end. In the first test each way gets its own start and must also leave the error
 * output empty.
 */
#include <csignal>

#include "RealGame.h"

namespace vantoria::testing {
namespace {

using Ending = RealGame;

TEST_F(Ending, SignalsAndTheCloseButtonEndTheGameCleanly) {
    const std::map<std::string, std::function<void()>> ways{
        {"SIGINT", [&] { game->signal(SIGINT); }},
        {"SIGTERM", [&] { game->signal(SIGTERM); }},
        {"close button", [&] { display.closeWindow(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        start();
        waitFor(firstFrame());
        end();
        expectCleanEnd();
        EXPECT_EQ(game->errors(), "");
    }
}

TEST_F(Ending, EscapeOnTheHomeScreenEndsTheGameUnlessItWasPressedElsewhere) {
    display.setKeyRepeat(true);
    // Escape goes down before the game starts and is held, repeating, until the home screen shows,
    // so the game meets a press that began elsewhere. That the music button still answers
    // afterwards proves that it did not end.
    display.perform({"keydown", "Escape"});
    start();
    waitFor(seeing(playButton));
    display.perform({"keyup", "Escape"});
    display.setKeyRepeat(false);
    tap(musicButton, seeing(mutedMusicButton));

    display.perform(gesture::keys({"Escape"}));
    expectCleanEnd();
}

}  // namespace
}  // namespace vantoria::testing
