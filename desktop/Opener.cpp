/*
 * Opens addresses through SDL, after making sure that the helper it relies on exists. A file is
 * turned into a file address first and then takes the same way. Failures are logged, not thrown.
 */
#include "Opener.h"

#include <SDL.h>
#include <core/Log.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace vantoria::desktop {
namespace {

// Searches the folders of PATH in order. An empty entry yields the bare program name and so means
// the current directory, as it does in a shell.
bool isInstalled(const char* program) {
    const char* searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath ? searchPath : "/bin:/usr/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

void openPage(const std::string& url) {
    // SDL reports success even if there is nothing to start.
    if (!isInstalled("xdg-open"))
        return engine::logWarning("cannot open %s: xdg-open is not installed", url.c_str());
    if (SDL_OpenURL(url.c_str()) != 0) engine::logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
}

void openFile(const std::filesystem::path& absolutePath) {
    constexpr std::string_view kPlainSigns = "/._-";
    std::string url = "file://";
    // Goes byte by byte, so a space becomes %20 and a two-byte é becomes %C3%A9. The path must
    // start with a slash, or its first part would be read as the name of a host.
    for (const char c : absolutePath.string()) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 128 up are ruled out before isalnum, whose answer for them depends on the
        // locale.
        const bool isPlain = (byte < 128 && std::isalnum(byte)) || kPlainSigns.find(c) != std::string::npos;
        url += isPlain ? std::string(1, c) : engine::format("%%%02X", byte);
    }
    openPage(url);
}

}  // namespace vantoria::desktop
