// What is made of a drawing of white shapes with black lines: the picture that takes paint, and the
// bolder lines that lie above the paint and hide its hard edge.
#pragma once

#include "picture/Svg.h"

namespace art {

// The canvas shows a colouring picture's outline at this scale, and this many units above the picture.
constexpr double kOutlineScale = 0.7;
constexpr double kOutlineLift = 1;

Svg withLineWidth(const std::filesystem::path& source, int width);

// Every pixel is opaque pure white, which takes paint, or pure black of any alpha, which does not.
Bitmap fillPicture(const std::filesystem::path& source, AssetSize size);

// Black on clear.
Bitmap pictureOutline(const std::filesystem::path& source, AssetSize size);
Bitmap pageOutline(const std::filesystem::path& source, AssetSize size);

// Opaque within its outline, gaps between its shapes included, so that it covers what it lies on; clear
// around it.
Bitmap lineSticker(const std::filesystem::path& source, AssetSize size);

}  // namespace art
