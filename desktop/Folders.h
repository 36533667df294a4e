// Finds the game's two folders. Each failure throws std::runtime_error with a line for the user.
#pragma once

#include <storage/FileDescriptor.h>

namespace vantoria::desktop {

/// The folder asked for, or else the one beside the program or where an installation puts it.
std::filesystem::path findAssets(const std::filesystem::path& asked);

/// The folder for pictures and settings: made if absent, writable, and this game's alone while it runs.
class DataFolder {
public:
    /// Empty asks for the user's usual place.
    explicit DataFolder(const std::filesystem::path& asked);

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    engine::FileDescriptor lock;
};

}  // namespace vantoria::desktop
