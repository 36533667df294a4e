// A sprite that can be drawn into, and saved as a PNG.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/Sprite.h"

namespace engine {

/// Records the world from (0, 0) to its size, one pixel a unit, wherever it stands itself.
class RenderTexture final : public Sprite {
public:
    /// Starts transparent.
    explicit RenderTexture(PixelSize size);

    /// What `drawing` visits is drawn on top of what is there.
    void record(const auto& drawing) { renderer().drawInto(target, drawing); }

    void clear();

    /// As they are now, premultiplied.
    Image pixels();

    struct Saving {
        Ref<RenderTexture> picture;
        std::string fileName;
    };

    /// Takes the pixels of each at the next frame, which must find them as they are now, and writes them to
    /// the writable folder on the worker, all or none: if one cannot be written, those that were are taken
    /// away again. `whenDone` runs on the main thread in a frame after that, or when the program ends.
    static void saveTogether(std::vector<Saving> savings, std::function<void(bool written)> whenDone = {});

private:
    GlFramebuffer framebuffer;
    RenderTarget target;
};

}  // namespace engine
