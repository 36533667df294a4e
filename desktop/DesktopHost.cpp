/*
 * Offers the game two calls by name, one to share a saved picture and one to open the more-games
 * page. A request that cannot be met ends in a log line and the game goes on.
 */
#include "DesktopHost.h"

#include <HostCalls.h>

#include "Opener.h"

namespace vantoria::desktop {

DesktopHost::DesktopHost(const Options& options, std::filesystem::path dataFolder)
    : pictures(std::move(dataFolder)), moreGamesUrl(options.moreGamesUrl) {
    // The handlers hold this object's address, so it must stay where it is while the bridge is in
    // use.
    methods.define(kCallShare, [this](const std::string& name) { callShare(name); });
    methods.define(kOpenUrl, [this](const std::string&) { OpenUrl(); });
}

void DesktopHost::callShare(const std::string& slashAndName) const {
    // Takes off one leading slash, so "/a.png" becomes "a.png" while "//a.png" keeps a slash and
    // is refused.
    const std::string name = slashAndName.substr(slashAndName.starts_with('/') ? 1 : 0);
    const bool isPlainName = name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
    std::error_code ignored;
    // The status is that of a link itself, so a link out of the folder does not count as a regular
    // file. Nor do "..", an empty name or a missing file.
    if (isPlainName && is_regular_file(symlink_status(pictures / name, ignored))) {
        openFile(pictures / name);
    } else {
        logWarning("cannot share %s: no such picture in %s", name.c_str(), pictures.c_str());
    }
}

void DesktopHost::OpenUrl() const {
    if (moreGamesUrl.empty()) return logWarningOnce("no more-games page: --more-games-url is not given");
    openPage(moreGamesUrl);
}

}  // namespace vantoria::desktop
