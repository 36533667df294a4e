// What a node can hear. Whatever is left unset is not heard.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace engine {

using TouchId = std::int64_t;

/// One finger at one moment, in world coordinates.
struct Touch {
    TouchId id = 0;  ///< The same from the start of a touch to its end.
    Vec2 location;
    Vec2 previousLocation{};

    Vec2 delta() const { return location - previousLocation; }
};

using Touches = std::vector<Touch>;

enum class KeyCode { Other = 0, Back = 6 };

/// Asked front to back about each new touch; follows those for which `began` answers true.
struct OneByOneListener {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{}, ended{}, cancelled{};
    bool swallows = false;  ///< Keeps the touches that it follows from everyone behind it.
};

/// Gets, batch by batch, the touches that nobody swallowed.
struct AllAtOnceListener {
    std::function<void(const Touches&)> began{}, moved{}, ended{}, cancelled{};
};

struct Listeners {
    OneByOneListener touch;
    AllAtOnceListener touches;
    std::function<void(KeyCode)> keyReleased;

    /// Asked front to back until one answers true. Positive notches go towards the top.
    std::function<bool(Vec2 world, double notches)> wheel;

    /// UTF-8 for the frontmost that listens; '\b' is backspace and '\n' is return.
    std::function<void(std::string_view)> text;
};

}  // namespace engine
