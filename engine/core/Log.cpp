/*
 * Formats printf-style lines and passes them to one sink. The log functions build their text
 * before they take the lock; the sink and the set of lines already given share that lock, so lines
 * from several threads reach the sink one by one.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

// The worker logs too.
std::recursive_mutex mutex;
LogSink currentSink;
std::set<std::string> linesGivenOnce;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list again;
    // The measuring pass uses up its argument list, so it gets a copy and the original is left for
    // the writing pass.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, again);
    va_end(again);

    // A negative length means that formatting failed; the text is then empty.
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void emit(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(mutex);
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
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);
    const std::scoped_lock lock(mutex);
    // emit locks the mutex again on this thread, which works because it is recursive.
    if (linesGivenOnce.insert(line).second) emit(LogLevel::Warning, line);
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
    // In a new log, each such line may appear once more.
    linesGivenOnce.clear();
}

}  // namespace engine
