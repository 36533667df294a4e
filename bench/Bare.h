// The yardstick: the game's window with nothing behind it but four blended full-screen textures a frame.
#pragma once

#include <SDL.h>

namespace vantoria::bench {

class Bare {
public:
    /// Leaves its own GL context current. It lasts until the process ends.
    Bare();

    /// Returns when the frame is finished.
    void frame();

    /// Runs `work` in this window's GL context and goes back to the one that was current.
    auto inOwnContext(const auto& work) {
        SDL_Window* const otherWindow = SDL_GL_GetCurrentWindow();
        void* const otherContext = SDL_GL_GetCurrentContext();
        SDL_GL_MakeCurrent(window, context);
        const auto result = work();
        SDL_GL_MakeCurrent(otherWindow, otherContext);
        return result;
    }

private:
    SDL_Window* window;
    SDL_GLContext context;
};

}  // namespace vantoria::bench
