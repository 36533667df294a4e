// Integers by name that outlive the program: settings.ini, one key=value a line.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class Files;

class Settings {
public:
    using Entry = std::pair<std::string, int>;

    /// Reads the file if there is one, skipping damaged lines. One that cannot be read is never replaced.
    explicit Settings(const Files& folder);

    /// A value outside `min` to `max` reads as absent.
    std::optional<int> find(const std::string& key, int min, int max) const;

    /// Sets the values and writes the file, once. They hold for this run even if the write fails.
    bool store(std::initializer_list<Entry> entries);
    bool store(const std::string& key, int value) { return store({{key, value}}); }

private:
    const Files& storage;
    std::map<std::string, int> values;
    bool unreadable = false;
};

Settings& settings();

}  // namespace engine
