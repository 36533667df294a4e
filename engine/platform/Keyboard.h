// Tells the key presses that began in our window from those that were carried in from another.
//
// A key that is held while the focus arrives goes on repeating, and SDL reports its first repeat as a fresh
// press. Only the X server's own events show the difference.
#pragma once

#include <bitset>
#include <cstdint>
#include <set>

struct SDL_KeyboardEvent;
struct SDL_SysWMmsg;

namespace engine {

class Keyboard {
public:
    /// Each of the window system's events comes just before what SDL makes of it.
    void noteSystemEvent(const SDL_SysWMmsg& message);
    void press(const SDL_KeyboardEvent& event);

    /// True if this ends a press that began in our window.
    bool release(const SDL_KeyboardEvent& event);

private:
    std::bitset<256> heldOnArrival;  // by X key code
    bool pressIsCarriedIn = false;
    std::set<std::int32_t> ownPresses;  // by SDL scan code
};

}  // namespace engine
