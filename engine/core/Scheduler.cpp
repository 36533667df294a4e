/*
 * Keeps pending timers sorted by remaining time and runs those that come due.
 */
#include "core/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::add(Key key, double delay, std::function<void()> call) {
    if (std::ranges::find(timers, key, &Timer::key) != timers.end()) return;
    // Equal times go behind those already waiting, so they run in the order added.
    const auto place = std::ranges::upper_bound(timers, delay, {}, &Timer::remaining);
    timers.insert(place, {key, delay, std::move(call)});
}

void Scheduler::remove(Key key) {
    std::erase_if(timers, [&](const Timer& timer) { return timer.key == key; });
}

void Scheduler::advance(double seconds) {
    // Marking first keeps out timers added by the calls below: their due is false until the next
    // advance.
    for (Timer& timer : timers) {
        timer.remaining -= seconds;
        timer.due = timer.remaining < kTimeTolerance;
    }
    // Each call may add and cancel timers, so the list is searched anew every time.
    for (;;) {
        const auto next = std::ranges::find(timers, true, &Timer::due);
        if (next == timers.end()) return;
        // Taken out before it runs, so the call may schedule itself again under the same key.
        const std::function<void()> call = std::move(next->call);
        timers.erase(next);
        call();
    }
}

}  // namespace engine
