// A folder that is gone when the test is.
#pragma once

#include <core/Ref.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantoria::testing {

// Each object makes a folder of its own under the system's temporary directory and removes it,
// contents and all, when it is destroyed. The methods take names relative to that folder.
class TempFolder : engine::Pinned {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vantoria-XXXXXX";
        // `mkdtemp` writes the final name over the six X's, so the path is taken only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        folder = pattern;
    }

    ~TempFolder() {
        // With an error code `remove_all` reports failure without throwing, which would end the
        // program in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }
    bool has(const std::string& name) const { return std::filesystem::exists(folder / name); }

    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    /// A named pipe, which nobody writes to.
    void makePipe(const std::string& name) const {
        if (::mkfifo((folder / name).c_str(), 0600) != 0) throw std::runtime_error("cannot make " + name);
    }

    // A missing file reads as an empty string.
    std::string read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(folder / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path folder;
};

}  // namespace vantoria::testing
