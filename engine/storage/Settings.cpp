#include "storage/Settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

#include "core/Log.h"
#include "storage/Files.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.ini";

bool isKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

std::optional<Settings::Entry> parseLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || !isKey(line.substr(0, equals))) return std::nullopt;

    int value = 0;
    const char* const end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return std::pair{std::string(line.substr(0, equals)), value};
}

}  // namespace

Settings::Settings(const Files& folder) : storage(folder) {
    const std::filesystem::path path = storage.writablePath(kFileName);
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (const auto entry = parseLine(line)) {
            values[entry->first] = entry->second;
        } else if (!line.empty()) {
            logWarningOnce("skipped damaged lines of %s", path.c_str());
        }
    }
    unreadable = !file.eof() && errno != ENOENT;
    if (unreadable)
        logWarning("cannot read %s, so no settings will be saved: %s", path.c_str(), std::strerror(errno));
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
