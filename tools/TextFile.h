// Reading the text files that all art is kept in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

std::string readFile(const std::filesystem::path& file);

std::vector<std::string> split(const std::string& text, char separator);

}  // namespace art
