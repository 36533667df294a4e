#include "scene/RenderTexture.h"

#include "core/Worker.h"
#include "storage/Files.h"

namespace engine {

RenderTexture::RenderTexture(PixelSize size) : target{framebuffer.get(), size, size.inUnits()} {
    // Cleared where it is, which is far quicker than uploading a blank picture.
    const auto texture = std::make_shared<Texture>();
    texture->allocate(size);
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

void RenderTexture::saveToFile(const std::string& fileName, std::function<void(bool)> whenDone) {
    // Reading the pixels back waits until they are drawn, which the next frame need not.
    worker().atNextFrame([picture = std::static_pointer_cast<RenderTexture>(shared_from_this()), fileName,
                          whenDone = std::move(whenDone)]() mutable {
        worker().run(
            [&folder = files(), fileName, image = picture->pixels()]() mutable {
                image.unpremultiply();
                const auto png = encodePng(image);
                return png && folder.write(fileName, *png);
            },
            [whenDone = std::move(whenDone)](bool written) {
                if (whenDone) whenDone(written);
            });
    });
}

}  // namespace engine
