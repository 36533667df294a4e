/*
 * Opens an SDL window with an OpenGL ES 2.0 context and keeps track of its size. Construction has
 * a fixed order: hints and video subsystem, surface attributes, window, context, and last the
 * first size from the X server. On X, noteSystemEvent keeps that size up to date and passes the
 * events on to the keyboard; elsewhere SDL is asked each time. If the display, window or context
 * cannot be had, the constructor throws with SDL's error text.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // Left to itself SDL would settle for an invisible window. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Keeps SDL from making mouse events out of touches, which would report one finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for the Keyboard
}

// Runs after the context and the window are gone, because the video member is declared before them
// and they need the subsystem until then.
Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options, const SurfaceAttributes& surface)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);

    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, options.fullscreen ? "1" : "0");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.width, options.size.height, flags));
    if (!window) fail("cannot open a window with OpenGL ES 2.0");

    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) fail("cannot start OpenGL ES 2.0");
    SDL_GL_SetSwapInterval(1);

    SDL_SysWMinfo system;
    // SDL_GetWindowWMInfo checks this version, so it must be filled in before the call.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window.get(), &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11) {
        serverWindow = system.info.x11.window;
        XWindowAttributes attributes{};
        // Asks the server for the size at the start; later sizes come from ConfigureNotify.
        XGetWindowAttributes(system.info.x11.display, serverWindow, &attributes);
        serverSize = PixelSize{attributes.width, attributes.height};
    }
}

void Window::noteSystemEvent(const SDL_SysWMmsg& message) {
    keys.noteSystemEvent(message);
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == ConfigureNotify && event.xconfigure.window == serverWindow)
        serverSize = PixelSize{event.xconfigure.width, event.xconfigure.height};
}

PixelSize Window::drawableSize() const {
    // SDL scales neither the drawable nor the mouse on X.
    if (serverSize) return *serverSize;
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::pointerSize() const {
    // On X this equals drawableSize, so mouse positions are already in drawable pixels.
    if (serverSize) return *serverSize;
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace engine
