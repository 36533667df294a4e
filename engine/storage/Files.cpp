#include "storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Log.h"
#include "storage/FileDescriptor.h"

namespace engine {
namespace {

// One name for every write, so that what a kill leaves behind is used up by the next.
constexpr const char* kTemporaryName = ".unfinished";

bool writeAll(Disk& disk, int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = disk.write(descriptor, bytes);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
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

bool Files::write(const std::string& name, std::span<const std::byte> bytes) const {
    const std::filesystem::path temporary = writablePath(kTemporaryName);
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

}  // namespace engine
