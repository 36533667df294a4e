// art/sizes.tsv: every picture that the game loads, and the size at which its layout fits.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace art {

// The game draws its buttons and panels at this share of their width.
constexpr double kSqueeze = 0.8;

struct AssetSize {
    int width = 0;
    int height = 0;
    bool squeezed = false;

    double shownWidth() const { return squeezed ? width * kSqueeze : width; }
};

class SizeTable {
public:
    explicit SizeTable(const std::filesystem::path& file);

    AssetSize sizeOf(const std::string& asset) const;
    const std::map<std::string, AssetSize>& all() const { return sizes; }

private:
    // A name may stand for many: "tile_{1..8}.png".
    void add(const std::string& name, AssetSize size);

    std::map<std::string, AssetSize> sizes;
};

}  // namespace art
