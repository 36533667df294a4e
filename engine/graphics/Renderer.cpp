/*
 * Collects quads as triangles in a batch and sends them to OpenGL when something forces it. A new
 * texture or blend mode, a change of target or clip, a clear and a reading of pixels each flush
 * first, so that drawing keeps the order of the calls. The state holds the current target and
 * clip; enter installs a new one and returns the old, which the caller puts back afterwards. World
 * coordinates become fractions of the target on the processor, and the vertex shader merely
 * stretches these to clip space.
 */
#include "graphics/Renderer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kTint };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 fragmentTexel;
    varying vec4 fragmentTint;
    void main() {
        gl_Position = vec4(position * 2.0 - 1.0, 0.0, 1.0);
        fragmentTexel = texel;
        fragmentTint = tint;
    })";

// Half precision cannot tell the texels of a full-screen picture apart. The bias picks the mipmap just
// larger than the quad, which is sharper and cheaper than blending two.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 fragmentTexel;
    varying vec4 fragmentTint;
    void main() {
        gl_FragColor = texture2D(picture, fragmentTexel, -0.5) * fragmentTint;
    })";

/// Throws, with the driver's log, unless the shader has compiled or the program has linked.
void require(GLenum status, GLuint object, const auto& getParameter, const auto& getLog) {
    GLint succeeded = GL_FALSE;
    getParameter(object, status, &succeeded);
    if (succeeded != GL_FALSE) return;

    // Zeroed, so the message ends properly even if the driver writes nothing.
    std::array<GLchar, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver cannot run OpenGL ES 2.0 shaders: ") +
                             log.data());
}

void attachShader(const GlProgram& program, GLenum kind, const char* source) {
    // Deleted on return, but GL keeps an attached shader alive until the program lets go of it.
    const GlShader shader(kind);
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    require(GL_COMPILE_STATUS, shader.get(), glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program.get(), shader.get());
}

int nearestPixel(double coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

}  // namespace

Renderer::Renderer() {
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program.get(), kPosition, "position");
    glBindAttribLocation(program.get(), kTexel, "texel");
    glBindAttribLocation(program.get(), kTint, "tint");
    glLinkProgram(program.get());
    require(GL_LINK_STATUS, program.get(), glGetProgramiv, glGetProgramInfoLog);

    // The sampler is never set: uniforms start at 0 after linking, which is the texture unit that
    // is active by default.
    glUseProgram(program.get());
    for (const GLuint attribute : {kPosition, kTexel, kTint}) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // Rows are packed without gaps. Under the default of 4, a one-byte format 3 pixels wide would
    // be read as if each row took 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Vec2 Renderer::toTarget(Vec2 world) const {
    const Vec2 unit{world.x / state.target.extent.x, world.y / state.target.extent.y};
    // The window starts with its bottom row, a texture with its top row.
    return {unit.x, state.target.framebuffer == 0 ? unit.y : 1 - unit.y};
}

Renderer::State Renderer::enter(const State& next) {
    // The waiting quads belong to the old target and clip, so they go out before either changes.
    flush();
    const State previous = std::exchange(state, next);
    glBindFramebuffer(GL_FRAMEBUFFER, state.target.framebuffer);
    // An empty clip needs no viewport, as draw rejects every quad under it. Returning here also
    // avoids dividing by the extent of a target that has none.
    if (state.clip.empty()) return previous;

    const PixelSize pixels = state.target.pixels;
    const Rect box =
        Affine::scaling(pixels.inUnits()).bounds({toTarget(state.clip.min), toTarget(state.clip.max)});
    const int left = nearestPixel(box.min.x);
    const int first = nearestPixel(box.min.y);
    glViewport(0, 0, pixels.width, pixels.height);
    // Both edges are rounded, not the width, so neighbouring clips meet without gap or overlap:
    // edges at 10.4 and 20.6 give 10 and 21, a width of 11.
    glScissor(left, first, nearestPixel(box.max.x) - left, nearestPixel(box.max.y) - first);
    return previous;
}

void Renderer::draw(const Ref<Texture>& texture, const Quad& quad) {
    if (!texture || quad.toWorld.bounds({{}, quad.size}).intersection(state.clip).empty()) return;
    // The window can show a picture a frame later; a recording waits for it.
    if (state.target.framebuffer == 0 && !texture->prepare()) return;
    // The texture is empty after a flush, so the first quad of a batch always comes through here
    // and sets both.
    if (texture != batchTexture || quad.blend != batchBlend) {
        flush();
        batchTexture = texture;
        batchBlend = quad.blend;
    }

    constexpr std::array<Vec2, 6> kTwoTriangles{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    // The texels are premultiplied, so the tint that multiplies them must be too.
    const Color4B tint = premultiplied(quad.tint);
    for (const Vec2 corner : kTwoTriangles) {
        const Vec2 place = toTarget(quad.toWorld.apply(corner * quad.size));
        // Row 0 of a texture is its top, so the upper corners, at y = 1, take v = 0 unless the
        // quad is flipped.
        batch.push_back({static_cast<float>(place.x), static_cast<float>(place.y),
                         static_cast<float>(corner.x),
                         static_cast<float>(quad.flippedY ? corner.y : 1 - corner.y), tint});
    }
}

void Renderer::flush() {
    if (batch.empty()) return;
    // Bound every time: others bind textures behind the renderer's back.
    batchTexture->bind();
    // Over adds the source to what its alpha leaves of the target. Erase adds nothing, so an alpha
    // of 0.25 leaves three quarters of each channel.
    glBlendFunc(batchBlend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // These point into the batch itself, which may have moved while growing, so they are given
    // anew for each draw call.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch.front().x);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch.front().u);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &batch.front().tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    ++callCount;
    batch.clear();
    // Until here the reference kept the texture alive for the waiting quads.
    batchTexture.reset();
}

void Renderer::clear(Color4B colour) {
    // Quads drawn earlier must land before the clear, or they would appear on top of it. The
    // scissor box confines the clear to the current clip.
    flush();
    const auto level = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(level(colour.r), level(colour.g), level(colour.b), level(colour.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

Image Renderer::readPixels() {
    // Quads still waiting in the batch would otherwise be absent from the result.
    flush();
    Image image = Image::blank(state.target.pixels);
    glReadPixels(0, 0, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

}  // namespace engine
