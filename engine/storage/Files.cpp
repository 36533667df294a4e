#include "storage/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/Log.h"
#include "storage/FileDescriptor.h"

namespace engine {
namespace {

// Hidden beside its file until it takes the file's place. One that a kill left there goes at the next start.
constexpr const char* kUnfinished = ".unfinished";

bool isUnfinished(std::string_view name) {
    const std::string_view suffix = kUnfinished;
    return name.size() > 1 + suffix.size() && name.starts_with('.') && name.ends_with(suffix);
}

bool writeAll(Disk& disk, int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = disk.write(descriptor, bytes);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

/// Up to the end, which may come before or after `expected` bytes, unless that is past `largest`.
std::optional<std::vector<std::byte>> readAll(int descriptor, std::size_t expected, std::size_t largest) {
    std::vector<std::byte> bytes(expected + 1);  // so that the end shows at once
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            if (size > largest) {
                errno = EFBIG;  // it has grown since it was measured
                return std::nullopt;
            }
            bytes.resize(std::min(size * 2, largest + 1));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + size, bytes.size() - size);
        if (got == 0) break;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    return "not a regular file";
}

}  // namespace

ssize_t Disk::write(int descriptor, std::span<const std::byte> bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int Disk::sync(int descriptor) {
    return ::fsync(descriptor);
}

int Disk::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

Files::Files(const std::filesystem::path& assets, std::filesystem::path writable, Disk& device)
    : searchPaths{assets}, writableFolder(std::move(writable)), disk(device) {}

void Files::addSearchPath(const std::string& folder) {
    searchPaths.push_back(searchPaths.front() / folder);
}

std::optional<std::filesystem::path> Files::findAsset(const std::string& name) const {
    for (const auto& folder : searchPaths) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / name, ignored)) return folder / name;
    }
    logWarningOnce("missing asset %s", name.c_str());
    return std::nullopt;
}

void Files::removeUnfinished() const {
    namespace fs = std::filesystem;
    // One that stays, for whatever reason, does no harm: the next write of its file replaces it.
    std::error_code error;
    for (fs::directory_iterator entry(writableFolder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        if (isUnfinished(entry->path().filename().native()) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular)
            fs::remove(entry->path(), ignored);
    }
}

bool Files::write(const std::string& name, std::span<const std::byte> bytes) const {
    // One for each file, since the engine's worker may write another at the same time.
    const std::filesystem::path temporary = writablePath("." + name + kUnfinished);
    const std::filesystem::path destination = writablePath(name);

    const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    const bool written = file.isOpen() && writeAll(disk, file.get(), bytes) && disk.sync(file.get()) == 0 &&
                         disk.rename(temporary.c_str(), destination.c_str()) == 0;
    if (!written) {
        logWarning("cannot write %s: %s", destination.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }

    // The file is in place either way; this only helps its new name through a power cut.
    const FileDescriptor folder(writableFolder, O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen() || disk.sync(folder.get()) != 0) {
        logWarning("cannot sync %s: %s", writableFolder.c_str(), std::strerror(errno));
    }
    return true;
}

void Files::remove(const std::string& name) const {
    const std::filesystem::path path = writablePath(name);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        logWarning("cannot remove %s: %s", path.c_str(), std::strerror(errno));
    }
}

std::optional<std::vector<std::byte>> readFile(const std::filesystem::path& path, std::size_t largest) {
    // Without O_NONBLOCK a pipe would not even open until something writes to it.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen() && errno == ENOENT) return std::vector<std::byte>{};

    struct stat status {};
    const char* failure = nullptr;
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
        failure = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        failure = kindOf(status.st_mode);
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        failure = std::strerror(EFBIG);
    } else if (auto bytes = readAll(file.get(), static_cast<std::size_t>(status.st_size), largest)) {
        return bytes;
    } else {
        failure = std::strerror(errno);
    }
    logWarningOnce("cannot read %s: %s", path.c_str(), failure);
    return std::nullopt;
}

}  // namespace engine
