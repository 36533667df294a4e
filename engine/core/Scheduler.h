// One-shot timers, each known by the method that it calls.
#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Thirty frames of 1/60 s are half a second, however the sum rounds.
constexpr double kTimeTolerance = 1e-6;

class Scheduler {
public:
    /// Calls `Method` on `target` after `delay` seconds, unless that call is already pending.
    template <auto Method, typename Target>
    void once(Target& target, double delay) {
        add({&kTag<Method>, &target}, delay, [&target] { std::invoke(Method, target); });
    }

    template <auto Method, typename Target>
    void cancel(Target& target) {
        remove({&kTag<Method>, &target});
    }

    bool empty() const { return timers.empty(); }

    /// Runs what falls due, earliest first. What those calls schedule waits for a later advance.
    void advance(double seconds);

private:
    /// One address for each method.
    template <auto Method>
    static inline char kTag = 0;

    struct Key {
        const void* method;
        const void* target;

        bool operator==(const Key&) const = default;
    };

    struct Timer {
        Key key;
        double remaining;
        std::function<void()> call;
        bool due = false;
    };

    void add(Key key, double delay, std::function<void()> call);
    void remove(Key key);

    std::vector<Timer> timers;  // soonest first
};

}  // namespace engine
