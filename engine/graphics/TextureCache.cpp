/*
 * Hands out textures for PNG files while spreading the decoding and uploading over time. Creating
 * a FileTexture from a path reads just the header; prepare starts the decoding on the worker,
 * collects the result in a later call and uploads it once the frame's budget allows. A bind before
 * that finishes the remaining steps at once. The worker handles pixels in memory, while the GL
 * calls stay with the thread that prepares or binds.
 */
#include "graphics/TextureCache.h"

#include "core/Worker.h"
#include "storage/Files.h"

namespace engine {
namespace {

/// On the worker. Empty if the file is damaged.
Levels decodeLevels(const std::filesystem::path& path, bool withMipmaps) {
    auto image = readPng(path);
    if (!image) return {};
    image->premultiply();
    // Premultiplied before halving, so transparent pixels add no colour to the means.
    Levels levels{std::move(*image)};
    while (withMipmaps && levels.back().size.area() > 1) levels.push_back(halved(levels.back()));
    return levels;
}

std::size_t bytesOf(const Levels& levels) {
    std::size_t bytes = 0;
    for (const Image& level : levels) bytes += level.bytes.size();
    return bytes;
}

class FileTexture final : public Texture {
public:
    FileTexture(TextureCache& owner, std::filesystem::path file, PixelSize size)
        : cache(owner), path(std::move(file)) {
        texelSize = size;
    }

    FileTexture(TextureCache& owner, Levels decoded) : cache(owner), pixels(std::move(decoded)) {
        texelSize = pixels->front().size;
    }

    bool prepare() override {
        // The format stays None until the upload, whereas the size is known from the start.
        if (format() != PixelFormat::None) return true;
        if (!pixels && !decoding.valid()) {
            // The job gets its own copy of the path, because the texture may be gone when it runs;
            // the expired token then saves the decoding. The wish for mipmaps is settled here, as
            // that may query GL.
            decoding =
                worker().run([file = path, withMipmaps = mipmapsWanted(), alive = std::weak_ptr(token)] {
                    return alive.expired() ? Levels{} : decodeLevels(file, withMipmaps);
                });
        }
        // Taking the result empties the future, so it is kept in pixels through frames that have
        // no room for it.
        if (!pixels && Worker::isReady(decoding)) pixels = decoding.get();
        if (!pixels || !cache.spend(bytesOf(*pixels))) {
            cache.leaveOut();
            return false;
        }
        upload();
        return true;
    }

    void bind() override {
        if (format() == PixelFormat::None) {
            // Waits for a running job, or decodes here if none was started. This upload is not
            // charged to the budget.
            if (!pixels) pixels = decoding.valid() ? decoding.get() : decodeLevels(path, mipmapsWanted());
            upload();
        }
        Texture::bind();
    }

private:
    /// A damaged file shows nothing.
    void upload() {
        // An empty list marks a failed decoding; a transparent picture of the header's size takes
        // its place.
        if (pixels->empty()) pixels->push_back(Image::blank(size()));
        initWithLevels(*pixels);
        pixels.reset();
    }

    TextureCache& cache;
    std::filesystem::path path;
    std::future<Levels> decoding;
    std::optional<Levels> pixels;
    /// Tells the worker whether the texture is still wanted.
    std::shared_ptr<const bool> token = std::make_shared<bool>();
};

}  // namespace

Ref<Texture> TextureCache::get(const std::string& asset) {
    if (auto texture = entries[asset].lock()) return texture;

    const auto path = files().findAsset(asset);
    auto texture = path ? load(*path) : nullptr;
    // Failures are not remembered, so a missing asset is looked for again at the next request.
    if (texture) entries[asset] = texture;
    return texture;
}

Ref<Texture> TextureCache::load(const std::filesystem::path& file) {
    const auto size = readPngSize(file);
    return size ? std::make_shared<FileTexture>(*this, file, *size) : nullptr;
}

void TextureCache::decode(std::filesystem::path file, std::function<void(Ref<Texture>)> whenDecoded) {
    worker().run(
        [file = std::move(file)] { return decodeLevels(file, false); },
        [this, whenDecoded = std::move(whenDecoded)](Levels levels) {
            whenDecoded(levels.empty() ? nullptr : std::make_shared<FileTexture>(*this, std::move(levels)));
        });
}

void TextureCache::startFrame() {
    spent = 0;
    leftOut = 0;
}

bool TextureCache::spend(std::size_t bytes) {
    // The first upload passes whatever its size, or a 16 MiB picture would never be shown. After a
    // 1024 x 1024 picture, exactly 4 MiB, further pixels wait for another frame.
    if (spent > 0 && spent + bytes > kUploadBudget) return false;
    spent += bytes;
    return true;
}

}  // namespace engine
