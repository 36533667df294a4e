/*
 * Reads whole files, byte for byte, and cuts text at a separator.
 */
#include "TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    // Empty pieces count, except after a final separator: "a,,b," gives "a", "" and "b".
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace art
