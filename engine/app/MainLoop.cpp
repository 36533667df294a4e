#include "app/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "input/Input.h"
#include "scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr TouchId kMouseId = -1;

// After a stall the game carries on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 0.1;

/// From fractions of the window, measured from its top left. A touch that leaves the window counts at its
/// edge, so that nothing can be dragged where it cannot be reached again.
Vec2 toWorld(double across, double down) {
    return Vec2{std::clamp(across, 0.0, 1.0), 1 - std::clamp(down, 0.0, 1.0)} * director().designSize();
}

Vec2 toWorld(const Window& window, int x, int y) {
    const Vec2 size = window.pointerSize().inUnits();
    return toWorld(x / size.x, y / size.y);
}

Touches fingerOf(const SDL_TouchFingerEvent& event) {
    return {{event.fingerId, toWorld(event.x, event.y)}};
}

void handleMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Touches touches{{kMouseId, toWorld(window, event.x, event.y)}};
    if (event.state == SDL_PRESSED) {
        input().touchesBegan(touches);
    } else {
        input().touchesEnded(touches);
    }
}

void handleMouseMotion(const Window& window, const SDL_MouseMotionEvent& event) {
    if (event.which != SDL_TOUCH_MOUSEID)
        input().touchesMoved({{kMouseId, toWorld(window, event.x, event.y)}});
}

void handleWheel(const Window& window, const SDL_MouseWheelEvent& event) {
    input().wheelTurned(toWorld(window, event.mouseX, event.mouseY), event.preciseY);
}

void handleEditingKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) input().textTyped("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input().textTyped("\n");
}

KeyCode codeOf(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK ? KeyCode::Back : KeyCode::Other;
}

void handleKey(Keyboard& keyboard, const SDL_KeyboardEvent& event) {
    if (event.type == SDL_KEYDOWN) {
        keyboard.press(event);
        handleEditingKey(event.keysym.sym);
    } else if (keyboard.release(event)) {
        input().keyReleased(codeOf(event.keysym.sym));
    }
}

void handleWindowEvent(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: engine.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.enterForeground(); break;
        default: break;
    }
}

void handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: director().end(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(engine, event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(engine.window(), event.button); break;
        case SDL_MOUSEMOTION: handleMouseMotion(engine.window(), event.motion); break;
        case SDL_MOUSEWHEEL: handleWheel(engine.window(), event.wheel); break;
        case SDL_FINGERDOWN: input().touchesBegan(fingerOf(event.tfinger)); break;
        case SDL_FINGERMOTION: input().touchesMoved(fingerOf(event.tfinger)); break;
        case SDL_FINGERUP: input().touchesEnded(fingerOf(event.tfinger)); break;
        case SDL_SYSWMEVENT: engine.window().noteSystemEvent(*event.syswm.msg); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(engine.window().keyboard(), event.key); break;
        case SDL_TEXTINPUT: input().textTyped(event.text.text); break;
        default: break;
    }
}

/// Input methods and on-screen keyboards stay out of the way until there is something to type into.
void updateTextInput() {
    const bool wanted = input().wantsText();
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

void pumpEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(engine, event);
}

void runMainLoop(Engine& engine) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point deadline = lastFrame;

    for (pumpEvents(engine); !director().hasEnded(); pumpEvents(engine)) {
        if (engine.isInBackground()) {
            SDL_WaitEventTimeout(nullptr, 250);  // a signal does not always wake SDL
            lastFrame = Clock::now();
            continue;
        }

        const Clock::time_point now = Clock::now();
        engine.advance(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        updateTextInput();
        engine.draw();
        engine.window().present();

        // With vsync the deadline has usually passed already; without, this sets the pace.
        deadline = std::max(deadline + interval, Clock::now() - interval);
        std::this_thread::sleep_until(deadline);
    }

    // SDL notices a signal after it has read the window's events, so SIGTERM can end a round of events
    // before the tap that came just ahead of it is read. What came before the end still counts.
    pumpEvents(engine);
}

}  // namespace engine
