#include "DesktopHost.h"

#include <HostCalls.h>
#include <SDL.h>

#include <array>
#include <cctype>

namespace vantoria::desktop {
namespace {

/// Starts the desktop's opener directly, not through a shell, and does not wait for it.
void openOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
}

std::string fileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const char c : path.string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain =
            (byte < 128 && std::isalnum(byte)) || std::string_view("/._-").find(c) != std::string::npos;
        url += isPlain ? std::string(1, c) : format("%%%02X", byte);
    }
    return url;
}

bool askToRate() {
    enum Choice { kLater, kRate };
    const std::array buttons{
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kLater, "Not now"},
        SDL_MessageBoxButtonData{0, kRate, "Rate it"},
    };
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = SDL_GL_GetCurrentWindow(),
                                 .title = "Enjoying Vantoria?",
                                 .message = "For the grown-ups: would you like to rate Vantoria?",
                                 .numbuttons = buttons.size(),
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    int choice = kLater;
    if (SDL_ShowMessageBox(&box, &choice) != 0) logWarning("cannot show the rate prompt: %s", SDL_GetError());
    return choice == kRate;
}

}  // namespace

DesktopHost::DesktopHost(const Options& options, std::filesystem::path dataFolder)
    : pictures(std::move(dataFolder)), moreGamesUrl(options.moreGamesUrl), reviewUrl(options.reviewUrl) {
    methods.define(kCallShare, [this](const std::string& name) { callShare(name); });
    methods.define(kOpenUrl, [this](const std::string&) { OpenUrl(); });
}

void DesktopHost::callShare(const std::string& slashAndName) const {
    const std::string name = slashAndName.substr(slashAndName.starts_with('/') ? 1 : 0);
    const bool isPlainName = name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
    std::error_code ignored;
    if (isPlainName && is_regular_file(symlink_status(pictures / name, ignored))) {
        openOnDesktop(fileUrl(pictures / name));
    } else {
        logWarning("cannot share %s: no such picture in %s", name.c_str(), pictures.c_str());
    }
}

void DesktopHost::OpenUrl() const {
    if (moreGamesUrl.empty()) return logWarningOnce("no more-games page: --more-games-url is not given");
    openOnDesktop(moreGamesUrl);
}

void DesktopHost::show(bool /*force*/) {
    if (reviewUrl.empty()) return logWarningOnce("no rate prompt: --review-url is not given");
    if (askToRate()) openOnDesktop(reviewUrl);
}

}  // namespace vantoria::desktop
