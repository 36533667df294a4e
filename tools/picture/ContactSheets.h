// Sheets of many assets side by side, for judging the art by eye. Pictures and pages come twice: blank,
// and with each region in a random colour, which shows every leak and every sliver.
#pragma once

#include <filesystem>

namespace art {

void writeContactSheets(const std::filesystem::path& assets, const std::filesystem::path& folder);

}  // namespace art
