/*
 * Settles where the assets are read from and where pictures and settings are kept. A folder the
 * user names comes first, and the usual places are tried when none is named. The data folder is
 * made, tested for writing and then locked, in that order, because the lock is itself a file in
 * it.
 */
#include "Folders.h"

#include <sys/file.h>

#include <cstring>
#include <stdexcept>

namespace vantoria::desktop {
namespace {

namespace fs = std::filesystem;

/// A relative path in the environment counts as none.
fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

fs::path usualDataFolder() {
    if (const fs::path data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "vantoria";
    if (const fs::path home = folderFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/vantoria";
    throw std::runtime_error("no home directory to keep pictures in; name a place with --data-dir");
}

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error("cannot use the data directory " + folder.string() + ": " + reason);
}

fs::path makeDataFolder(const fs::path& asked) {
    // Made absolute because paths built from it later become file addresses, which need the full
    // path, and so that a change of working directory does not matter.
    fs::path folder = asked.empty() ? usualDataFolder() : fs::absolute(asked);
    std::error_code error;
    // Missing parents are made too, and a folder that exists already is no error.
    fs::create_directories(folder, error);
    if (error) refuse(folder, error.message());
    // A folder that was there before may belong to someone else. Making files in it takes both the
    // right to write and the right to enter.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) refuse(folder, std::strerror(errno));
    return folder;
}

/// The game gets by without many an asset, but not without its play button.
bool holdsAssets(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "play_Btn.png", ignored);
}

}  // namespace

fs::path findAssets(const fs::path& asked) {
    // The link leads to the running program itself, so the assets are found whatever the working
    // directory.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path folder = asked.empty() ? program / "assets" : asked;
    if (holdsAssets(folder)) return folder;
    // The installed place is tried when no folder was named. A wrong --assets ends in an error
    // instead of quietly using other files.
    if (asked.empty() && holdsAssets(program / VANTORIA_INSTALLED_ASSETS))
        return program / VANTORIA_INSTALLED_ASSETS;
    throw std::runtime_error("the game's assets are not in " + folder.string());
}

// The folder is declared before the lock and so is ready when the lock file's path is built from
// it. The descriptor stays open as a member because closing it would give up the lock.
DataFolder::DataFolder(const fs::path& asked)
    : folder(makeDataFolder(asked)), lock(folder / ".lock", O_RDWR | O_CREAT) {
    if (!lock.isOpen()) refuse(folder, std::strerror(errno));
    // The system drops the lock with the process, however that ends.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // With LOCK_NB the call returns at once instead of waiting for the other game to end.
        // Other errors, as from a file system that has no locks, do not stop the start.
        refuse(folder, "another Vantoria is using it");
    }
}

}  // namespace vantoria::desktop
