// The log, and printf-style formatting.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel, const std::string& line)>;

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// A line for developers.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);

/// Something went wrong and the program goes on.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);

/// As logWarning, but a line that was given before is not repeated.
[[gnu::format(printf, 1, 2)]] void logWarningOnce(const char* pattern, ...);

/// Starts a new log. Without a sink, lines go nowhere.
void setLogSink(LogSink sink);

}  // namespace engine
