/*
 * Keeps two records: keys already down when the focus arrived, and presses that count as ours.
 * noteSystemEvent must see the X event before press sees SDL's, since it sets the flag that press
 * reads.
 */
#include "platform/Keyboard.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

void Keyboard::noteSystemEvent(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    pressIsCarriedIn = event.type == KeyPress && heldOnArrival[event.xkey.keycode];
    if (event.type == KeyRelease) heldOnArrival[event.xkey.keycode] = false;
    if (event.type != KeymapNotify) return;
    for (std::size_t code = 0; code < heldOnArrival.size(); ++code) {
        // One bit per key: code 38 is bit 6 of byte 4.
        heldOnArrival[code] = (event.xkeymap.key_vector[code / 8] & (1 << (code % 8))) != 0;
    }
}

void Keyboard::press(const SDL_KeyboardEvent& event) {
    if (!pressIsCarriedIn) ownPresses.insert(event.keysym.scancode);
}

bool Keyboard::release(const SDL_KeyboardEvent& event) {
    return ownPresses.erase(event.keysym.scancode) != 0;
}

}  // namespace engine
