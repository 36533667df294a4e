/*
 * Opens a window with an OpenGL ES 2 context and draws four blended textures over each other in
 * every frame. The constructor sets up the program, corners, blending and textures once, and frame
 * relies on that state, so this context must be current when it runs.
 */
#include "Bare.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace vantoria::bench {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr GLuint kLayers = 4;
// The corners run in triangle strip order and serve as texture coordinates too: corner (1, 0)
// lands at (1, -1) on the screen and reads the texture at (1, 0).
constexpr std::array<GLfloat, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};

constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 texel;
    void main() { gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); texel = corner; })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 texel;
    void main() { gl_FragColor = texture2D(picture, texel); })";

SDL_Window* openWindow() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before that.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

}  // namespace

Bare::Bare() : window(openWindow()), context(SDL_GL_CreateContext(window)) {
    if (!context) throw std::runtime_error(SDL_GetError());

    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, kVertexShader},
                                       {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    // No buffer is bound, so GL reads the corners from this memory at each draw; the array must
    // outlive the constructor, as a namespace constant does.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnable(GL_BLEND);
    // Colours count as already multiplied by alpha. Over black the first layer gives 128, and the
    // second 128 + 128 * 127 / 255, about 192.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::vector<GLubyte> grey(std::size_t{kWidth} * kHeight * 4, 128);
    for (GLuint texture = 1; texture <= kLayers; ++texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // The height of 768 is no power of two, and there are no mipmaps. Plain ES 2 samples such
        // a texture properly only with a filter that needs none and with both edges clamped.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, grey.data());
    }
}

void Bare::frame() {
    glClear(GL_COLOR_BUFFER_BIT);
    for (GLuint texture = 1; texture <= kLayers; ++texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    SDL_GL_SwapWindow(window);
    // Waits until the drawing is done, so that a timed frame includes it and not just the queuing
    // of commands.
    glFinish();
}

}  // namespace vantoria::bench
