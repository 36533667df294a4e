#include "graphics/TextureCache.h"

#include "storage/Files.h"

namespace engine {
namespace {

class AssetTexture final : public Texture {
public:
    AssetTexture(std::filesystem::path file, PixelSize size) : path(std::move(file)) { texelSize = size; }

    void bind() override {
        if (format() == PixelFormat::None) {
            auto image = readPng(path);
            initWithImage(image ? std::move(*image) : Image::blank(size()));
        }
        Texture::bind();
    }

private:
    std::filesystem::path path;
};

}  // namespace

Ref<Texture> TextureCache::get(const std::string& asset) {
    if (auto texture = entries[asset].lock()) return texture;

    const auto path = files().findAsset(asset);
    const auto size = path ? readPngSize(*path) : std::nullopt;
    if (!size) return nullptr;

    auto texture = std::make_shared<AssetTexture>(*path, *size);
    entries[asset] = texture;
    return texture;
}

}  // namespace engine
