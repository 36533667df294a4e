#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace engine {
namespace {

LogSink currentSink;
std::set<std::string> linesGivenOnce;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, again);
    va_end(again);

    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void emit(LogLevel level, const std::string& line) {
    if (currentSink) currentSink(level, line);
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logDebug(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    emit(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    emit(LogLevel::Warning, formatList(pattern, arguments));
    va_end(arguments);
}

void logWarningOnce(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const auto [line, isNew] = linesGivenOnce.insert(formatList(pattern, arguments));
    va_end(arguments);
    if (isNew) emit(LogLevel::Warning, *line);
}

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
    linesGivenOnce.clear();
}

}  // namespace engine
