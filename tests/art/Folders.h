// Where the sources and the built assets are.
#pragma once

#include <filesystem>

namespace art {

inline const std::filesystem::path kArt = ART_DIR;
inline const std::filesystem::path kAssets = ASSETS_DIR;

}  // namespace art
