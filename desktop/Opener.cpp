#include "Opener.h"

#include <SDL.h>
#include <core/Log.h>

#include <cctype>

namespace vantoria::desktop {

void openPage(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
}

void openFile(const std::filesystem::path& absolutePath) {
    constexpr std::string_view kPlainSigns = "/._-";
    std::string url = "file://";
    for (const char c : absolutePath.string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain = (byte < 128 && std::isalnum(byte)) || kPlainSigns.find(c) != std::string::npos;
        url += isPlain ? std::string(1, c) : engine::format("%%%02X", byte);
    }
    openPage(url);
}

}  // namespace vantoria::desktop
