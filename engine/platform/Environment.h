// The clock, the calendar and chance.
#pragma once

#include <cstdint>

namespace engine {

class Environment {
public:
    virtual ~Environment() = default;

    /// Seconds of real time since some fixed moment.
    virtual double now() const;

    /// 1 to 31, in local time.
    virtual int dayOfMonth() const;

    /// Uniform over all 32-bit values.
    virtual std::uint32_t random();
};

Environment& environment();

}  // namespace engine
