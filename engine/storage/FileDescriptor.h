// An open file that closes itself.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "core/Ref.h"

namespace engine {

// Opens on construction and closes on destruction. A failed open leaves a negative descriptor, so
// check `isOpen` before using `get`. O_CLOEXEC keeps the file from passing through exec.
class FileDescriptor : Pinned {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

    ~FileDescriptor() {
        if (isOpen()) ::close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }
    int get() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace engine
