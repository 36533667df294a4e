// Draws textured quads, in as few calls as their order allows.
#pragma once

#include <vector>

#include "graphics/Texture.h"

namespace engine {

enum class Blend {
    Over,
    Erase,  ///< Takes away from the target as much as the quad covers.
};

struct Quad {
    Affine toWorld;
    Vec2 size;
    Color4B tint = withAlpha(kWhite);
    Blend blend = Blend::Over;
    bool flippedY = false;
};

/// What is drawn into. The world rectangle from (0, 0) to `extent` is stretched over its pixels.
struct RenderTarget {
    GLuint framebuffer = 0;  ///< 0 is the window.
    PixelSize pixels;
    Vec2 extent;
};

class Renderer : Pinned {
public:
    /// Needs a current GL context; throws std::runtime_error if that cannot run the shaders.
    Renderer();

    /// Runs `drawing` with its quads going to `target`.
    void drawInto(const RenderTarget& target, const auto& drawing) {
        const State outer = enter({target, {{}, target.extent}});
        drawing();
        enter(outer);
    }

    /// Runs `drawing` with its quads cut to a world rectangle.
    void drawClipped(const Rect& clip, const auto& drawing) {
        if (state.clip.intersection(clip).empty()) return;
        const State outer = enter({state.target, state.clip.intersection(clip)});
        drawing();
        enter(outer);
    }

    void draw(const Ref<Texture>& texture, const Quad& quad);
    void clear(Color4B colour);

    /// The target's pixels, premultiplied.
    Image readPixels();

    std::size_t drawCalls() const { return callCount; }

private:
    struct State {
        RenderTarget target;
        Rect clip;
    };

    struct Vertex {
        float x, y, u, v;
        Color4B tint;
    };

    /// Returns the state that it leaves.
    State enter(const State& next);
    void flush();

    /// From the world to the target, whose first pixel row is at y = 0 and last at y = 1.
    Vec2 toTarget(Vec2 world) const;

    GlProgram program;
    State state;
    std::vector<Vertex> batch;
    Ref<Texture> batchTexture;
    Blend batchBlend = Blend::Over;
    std::size_t callCount = 0;
};

Renderer& renderer();

}  // namespace engine
