// The rounded cards that a child picks from in the side panels: pages, patterns and fonts.
#pragma once

#include "picture/Bitmap.h"
#include "picture/SizeTable.h"

namespace art {

Bitmap pageThumbnail(const std::filesystem::path& source, AssetSize size);
Bitmap patternThumbnail(const std::filesystem::path& source, AssetSize size);
Bitmap fontSample(const std::filesystem::path& font, AssetSize size);

}  // namespace art
