// Preloaded into a program, this ends it as soon as its first frame is finished.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <unistd.h>

void SDL_GL_SwapWindow(SDL_Window* /*window*/) {
    glFinish();
    _exit(0);
}
