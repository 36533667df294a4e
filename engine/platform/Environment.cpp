/*
 * Answers each call afresh from the system's clock, local calendar and random generator.
 */
#include "platform/Environment.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace engine {

double Environment::now() const {
    // The steady clock does not jump when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int Environment::dayOfMonth() const {
    const std::time_t time = std::time(nullptr);
    std::tm localDate{};
    localtime_r(&time, &localDate);
    return localDate.tm_mday;
}

std::uint32_t Environment::random() {
    return arc4random();
}

}  // namespace engine
