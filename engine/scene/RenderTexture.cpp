/*
 * Draws part of the world into a texture that the sprite itself shows, and can read it back or
 * save it as PNG. Drawing, clearing and reading go through `record`, which points the renderer at
 * this framebuffer. Saving reads at a frame, then leaves encoding and writing to the worker.
 */
#include "scene/RenderTexture.h"

#include <utility>

#include "core/Worker.h"
#include "storage/Files.h"

namespace engine {

RenderTexture::RenderTexture(PixelSize size) : target{framebuffer.get(), size, size.inUnits()} {
    // Cleared where it is, which is far quicker than uploading a blank picture.
    const auto texture = std::make_shared<Texture>();
    texture->allocate(size);
    // Attached inside `record` because the GL call acts on whichever framebuffer is bound. It has
    // to come before `clear`, which needs a picture to clear.
    record([&] {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name(), 0);
    });
    setTexture(texture);
    clear();
}

void RenderTexture::clear() {
    record([] { renderer().clear({}); });
}

Image RenderTexture::pixels() {
    Image image;
    record([&] { image = renderer().readPixels(); });
    return image;
}

void RenderTexture::saveTogether(std::vector<Saving> savings, std::function<void(bool)> whenDone) {
    // Reading the pixels back waits until they are drawn, which the next frame need not.
    worker().atNextFrame([savings = std::move(savings), whenDone = std::move(whenDone)]() mutable {
        std::vector<std::pair<std::string, Image>> images;
        for (const Saving& saving : savings) images.emplace_back(saving.fileName, saving.picture->pixels());
        worker().run(
            [&folder = files(), images = std::move(images)]() mutable {
                for (auto next = images.begin(); next != images.end(); ++next) {
                    auto& [fileName, image] = *next;
                    // PNG keeps straight alpha, while the pixels read back are premultiplied.
                    image.unpremultiply();
                    const auto png = encodePng(image);
                    if (png && folder.write(fileName, *png)) continue;
                    // If the third of three fails, the first two are removed. The third is left
                    // out, as a failed write leaves whatever stood under its name.
                    for (auto written = images.begin(); written != next; ++written)
                        folder.remove(written->first);
                    return false;
                }
                return true;
            },
            [whenDone = std::move(whenDone)](bool written) {
                if (whenDone) whenDone(written);
            });
    });
}

}  // namespace engine
