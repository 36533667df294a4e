/*
 * Shows the box from a child process: show starts this same program with the option that makes it
 * call ask. The child's id is kept in asker, where 0 means that no box is up, and isShowing clears
 * it once the child has ended. The child leads a process group of its own, so the destructor can
 * end it along with whatever it started.
 */
#include "RatePrompt.h"

#include <SDL.h>
#include <core/Log.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

#include "CommandLine.h"
#include "Opener.h"

namespace vantoria::desktop {

RatePrompt::~RatePrompt() {
    // This also guards the kill below: with asker at 0 it would go to the game's own process
    // group.
    if (!isShowing()) return;
    // The whole group: SDL shows the box from yet another process.
    ::kill(-asker, SIGKILL);
    ::waitpid(asker, nullptr, 0);
}

bool RatePrompt::isShowing() {
    // The call gives 0 while the child runs. Otherwise it has collected the child or failed, and
    // the id must be forgotten, since the system may give it to another process.
    if (asker != 0 && ::waitpid(asker, nullptr, WNOHANG) != 0) asker = 0;
    return asker != 0;
}

void RatePrompt::show(bool /*force*/) {
    if (reviewUrl.empty()) return engine::logDebug("no rate prompt: --review-url is not given");
    // A second request while the box is up is dropped, so boxes do not pile up.
    if (isShowing()) return;

    std::array<const char*, 5> words{"vantoria", kAskToRateOption, "--review-url", reviewUrl.c_str(),
                                     nullptr};
    posix_spawnattr_t ownGroup;
    posix_spawnattr_init(&ownGroup);
    // With the group left at its default of 0, the child's group gets the child's own id, which
    // the destructor's negative id relies on.
    posix_spawnattr_setflags(&ownGroup, POSIX_SPAWN_SETPGROUP);
    const int error =
        posix_spawn(&asker, "/proc/self/exe", nullptr, &ownGroup, const_cast<char**>(words.data()), environ);
    posix_spawnattr_destroy(&ownGroup);
    if (error != 0) {
        // A failed spawn may leave any value here, and isShowing would take it for a child.
        asker = 0;
        engine::logWarning("cannot show the rate prompt: %s", std::strerror(error));
    }
}

void RatePrompt::ask(const std::string& url) {
    enum Choice { kLater, kRate };
    const std::array buttons{
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kLater, "Not now"},
        SDL_MessageBoxButtonData{0, kRate, "Rate it"},
    };
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = nullptr,
                                 .title = "Enjoying Vantoria?",
                                 .message = "For the grown-ups: would you like to rate Vantoria?",
                                 .numbuttons = buttons.size(),
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    // Starts as a no, so a box that could not be shown opens no page. Closing the box without a
    // button gives -1, which is no yes either.
    int choice = kLater;
    if (SDL_ShowMessageBox(&box, &choice) != 0)
        engine::logWarning("cannot show the rate prompt: %s", SDL_GetError());
    if (choice == kRate) openPage(url);
}

}  // namespace vantoria::desktop
