// The textures of the assets: one for each file, for as long as something uses it.
#pragma once

#include <map>
#include <string>

#include "graphics/Texture.h"

namespace engine {

class TextureCache {
public:
    /// Null if the asset is missing or no PNG. The size is known at once, but the pixels are decoded when
    /// first bound, so a list of thumbnails costs only those that come into view.
    Ref<Texture> get(const std::string& asset);

private:
    std::map<std::string, std::weak_ptr<Texture>> entries;
};

TextureCache& textures();

}  // namespace engine
