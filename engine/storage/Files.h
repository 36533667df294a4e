// Where assets are found and where the program may write.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// The system calls that make a file durable, each failing as its namesake does.
class Disk {
public:
    virtual ~Disk() = default;
    virtual ssize_t write(int descriptor, std::span<const std::byte> bytes);
    virtual int sync(int descriptor);
    virtual int rename(const char* from, const char* to);
};

class Files {
public:
    Files(const std::filesystem::path& assets, std::filesystem::path writable, Disk& device);

    /// Adds a folder of the assets to the end of the search.
    void addSearchPath(const std::string& folder);

    /// Logs the name, once, if no folder has it.
    std::optional<std::filesystem::path> findAsset(const std::string& name) const;

    std::filesystem::path writablePath(const std::string& name) const { return writableFolder / name; }

    /// Removes from the writable folder the unfinished copies that a kill during a write left there, and
    /// nothing else. For the start, before anything is written.
    void removeUnfinished() const;

    /// Replaces a file of the writable folder. Whatever happens meanwhile, it is the old file or the new
    /// one, whole. A failure is logged with its reason.
    [[nodiscard]] bool write(const std::string& name, std::span<const std::byte> bytes) const;

    /// Takes a file of the writable folder away, if it is there. A failure is logged with its reason.
    void remove(const std::string& name) const;

private:
    std::vector<std::filesystem::path> searchPaths;
    std::filesystem::path writableFolder;
    Disk& disk;
};

Files& files();

/// The whole of a regular file, or of one that a link leads to; a missing file reads as empty. Anything else,
/// such as a device or a pipe, is refused without waiting on it, and so is a file of more than `largest`
/// bytes without reading it. A failure is logged once, with its reason.
std::optional<std::vector<std::byte>> readFile(const std::filesystem::path& path, std::size_t largest);

}  // namespace engine
