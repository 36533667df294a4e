// What the desktop does for the game: sharing, the more-games page and the rate prompt.
#pragma once

#include <core/Ref.h>
#include <platform/Host.h>

#include <filesystem>

#include "CommandLine.h"

namespace vantoria::desktop {

class DesktopHost final : public engine::ReviewService, engine::Pinned {
public:
    DesktopHost(const Options& options, std::filesystem::path dataFolder);

    engine::HostBridge& bridge() { return methods; }

    void show(bool force) override;

private:
    void callShare(const std::string& slashAndName) const;
    void OpenUrl() const;

    std::filesystem::path pictures;
    std::string moreGamesUrl;
    std::string reviewUrl;
    engine::HostBridge methods;
};

}  // namespace vantoria::desktop
