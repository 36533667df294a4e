/*
 * Loads integers from a text file into a map at construction; lookups then read only the map.
 * Storing changes the map first and then rewrites the whole file from it, unless the file could
 * not be read at the start.
 */
#include "storage/Settings.h"

#include <algorithm>
#include <charconv>

#include "core/Log.h"
#include "storage/Files.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.ini";

// Thousands of keys and values, far more than a program keeps here. A larger file is damaged.
constexpr std::size_t kLargestFile = std::size_t{256} * 1024;

bool isKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

std::optional<Settings::Entry> parseLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    // The first '=' ends the key, so "a=b=1" is refused: "b=1" is no number.
    if (equals == std::string_view::npos || !isKey(line.substr(0, equals))) return std::nullopt;

    int value = 0;
    const char* const end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
    // The number must reach the end of the line: "a=12x" stops at the x and is refused, as is a
    // value too large for an int.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return std::pair{std::string(line.substr(0, equals)), value};
}

}  // namespace

Settings::Settings(const Files& folder) : storage(folder) {
    const std::filesystem::path path = storage.writablePath(kFileName);
    const auto bytes = readFile(path, kLargestFile);
    // A missing file reads as empty bytes, not as a failure, so the first `store` can create it.
    unreadable = !bytes;
    if (unreadable) return;

    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline; without the minimum this would step past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (const auto entry = parseLine(line)) {
            values[entry->first] = entry->second;
        } else if (!line.empty()) {
            logWarningOnce("skipped damaged lines of %s", path.c_str());
        }
    }
}

std::optional<int> Settings::find(const std::string& key, int min, int max) const {
    const auto entry = values.find(key);
    if (entry == values.end() || entry->second < min || entry->second > max) return std::nullopt;
    return entry->second;
}

bool Settings::store(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) values[key] = value;
    if (unreadable) return false;

    std::string text;
    for (const auto& [name, number] : values) text += format("%s=%d\n", name.c_str(), number);
    return storage.write(kFileName, std::as_bytes(std::span(text)));
}

}  // namespace engine
