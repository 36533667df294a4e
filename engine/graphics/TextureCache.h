// The textures of the assets: one for each file, for as long as something uses it.
//
// A picture file is decoded on the worker and uploaded in the first frame that has room for it, within a
// budget, so that no frame does an unbounded number. Until then it is left out of the window's frames.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "graphics/Texture.h"

namespace engine {

class TextureCache {
public:
    /// Bytes that a frame may upload, though it always has room for one picture.
    static constexpr std::size_t kUploadBudget = 4 << 20;

    /// Null if the asset is missing or no PNG. The size is known at once, but the pixels are decoded when
    /// first drawn, so a list of thumbnails costs only those that come into view.
    Ref<Texture> get(const std::string& asset);

    /// A PNG of any folder, always afresh, decoded as an asset's is; null if it is missing or no PNG.
    Ref<Texture> load(const std::filesystem::path& file);

    /// Decodes a PNG of any folder, always afresh, and hands its texture, or null if the file is missing or
    /// damaged, to `whenDecoded` in a later frame.
    void decode(std::filesystem::path file, std::function<void(Ref<Texture>)> whenDecoded);

    /// Called as each frame begins.
    void startFrame();

    /// Takes room for an upload from this frame's budget, if there is any.
    bool spend(std::size_t bytes);

    /// Notes a picture that this frame had to leave out.
    void leaveOut() { ++leftOut; }

    /// What this frame, or the last if none is being drawn, has uploaded.
    std::size_t uploaded() const { return spent; }

    /// Whether it drew every picture that it was asked to.
    bool drewEverything() const { return leftOut == 0; }

private:
    std::map<std::string, std::weak_ptr<Texture>> entries;
    std::size_t spent = 0;
    int leftOut = 0;
};

TextureCache& textures();

}  // namespace engine
