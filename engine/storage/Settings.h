// Integers by name that outlive the program: settings.ini, one key=value a line.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class Files;

class Settings {
public:
    /// Reads the file if there is one, skipping damaged lines.
    explicit Settings(const Files& folder);

    /// A value outside `min` to `max` reads as absent.
    std::optional<int> find(const std::string& key, int min, int max) const;

    /// Sets the value and writes the file. It holds for this run even if the write fails.
    bool store(const std::string& key, int value);

private:
    const Files& storage;
    std::map<std::string, int> values;
};

Settings& settings();

}  // namespace engine
