/*
 * Reads a tab-separated table into a map from asset name to size. All parsing is done in the
 * constructor, so later lookups only read the map; when a name comes twice, the later row wins.
 */
#include "picture/SizeTable.h"

#include "TextFile.h"

#include <stdexcept>

namespace art {

SizeTable::SizeTable(const std::filesystem::path& file) {
    const std::vector<std::string> lines = split(readFile(file), '\n');
    for (std::size_t row = 1; row < lines.size(); ++row) {
        // A malformed number throws invalid_argument and a missing cell out_of_range, both kinds
        // of logic_error.
        try {
            const std::vector<std::string> cells = split(lines[row], '\t');
            if (cells.empty()) continue;
            add(cells[0], {std::stoi(cells.at(1)), std::stoi(cells.at(2)), cells.at(3) == "yes"});
        } catch (const std::logic_error&) {
            throw std::runtime_error(file.string() + " has a bad row: " + lines[row]);
        }
    }
}

AssetSize SizeTable::sizeOf(const std::string& asset) const {
    const auto found = sizes.find(asset);
    if (found == sizes.end()) throw std::runtime_error(asset + " is not listed in art/sizes.tsv");
    return found->second;
}

void SizeTable::add(const std::string& name, AssetSize size) {
    const std::size_t open = name.find('{');
    if (open == std::string::npos) {
        sizes[name] = size;
        return;
    }
    const int first = std::stoi(name.substr(open + 1));
    const int last = std::stoi(name.substr(name.find("..", open) + 2));
    // Without a closing brace, substr gets npos and throws, which marks the row as bad.
    const std::string rest = name.substr(name.find('}', open)).substr(1);
    for (int number = first; number <= last; ++number) {
        // The rest may hold a further range: "a{1..2}_{1..2}" ends as four names.
        add(name.substr(0, open) + std::to_string(number) + rest, size);
    }
}

}  // namespace art
