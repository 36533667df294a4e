// The window and its OpenGL ES 2.0 context.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "platform/Keyboard.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace engine {

/// Bits per pixel of the drawing surface.
struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil;
};

class Window : Pinned {
public:
    struct Options {
        std::string title;
        PixelSize size;
        bool fullscreen = false;
    };

    /// Throws std::runtime_error if there is no display or no GL.
    Window(const Options& options, const SurfaceAttributes& surface);

    PixelSize drawableSize() const;

    /// The size in the units that the mouse reports, which differ on a dense display.
    PixelSize pointerSize() const;

    Keyboard& keyboard() { return keys; }

    /// Each of the window system's events comes just before what SDL makes of it.
    void noteSystemEvent(const SDL_SysWMmsg& message);

    void present();

private:
    struct VideoSystem : Pinned {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Keyboard keys;

    /// On X, the size as the server has it. SDL takes a fullscreen window for granted, but with no window
    /// manager to grant it the window keeps the size that it was made with.
    std::optional<PixelSize> serverSize;
    unsigned long serverWindow = 0;
};

}  // namespace engine
