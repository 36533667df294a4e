// What the desktop does for the game: sharing and the more-games page.
#pragma once

#include <core/Ref.h>
#include <platform/Host.h>

#include <filesystem>

#include "CommandLine.h"

namespace vantoria::desktop {

class DesktopHost final : engine::Pinned {
public:
    DesktopHost(const Options& options, std::filesystem::path dataFolder);

    engine::HostBridge& bridge() { return methods; }

private:
    void callShare(const std::string& slashAndName) const;
    void OpenUrl() const;

    std::filesystem::path pictures;
    std::string moreGamesUrl;
    engine::HostBridge methods;
};

}  // namespace vantoria::desktop
