// The child's saved pictures: their names, their counters, and how one is taken and read back.
//
// There are three kinds: a numbered series for each category, the one own page, and the numbered series of
// the home gallery, which gets a copy of every picture, written with it.
#pragma once

#include <scene/RenderTexture.h>

#include "Prelude.h"

namespace vantoria {

constexpr const char* kOwnPageFile = "SavePhoto__2.png";
std::string categoryFile(int category, int number);
std::string galleryFile(int number);

/// The newest picture of the selected category.
std::string latestFile();

/// At launch: each count as stored, but never behind the numbers of the pictures on the disk, which may
/// outlast the settings or have been written just before an end that left no time to count them.
void loadCounts();

/// A stored count that is absent, makes no sense or lags behind leaves the count in memory as it is.
void loadCategoryCount(int category);

/// Writes the picture of the selected category and its copy for the home gallery, each under the next number
/// of its series that has no file. Once both are on the disk they are counted and `whenDone` hears true; if
/// either cannot be written, neither is kept or counted.
void keepPicture(const Ref<RenderTexture>& picture, const Ref<RenderTexture>& galleryCopy,
                 std::function<void(bool kept)> whenDone);

/// A picture of what `drawing` visits, taken from the rectangle of `screen` that has its lower-left corner at
/// `corner`.
Ref<RenderTexture> photograph(Node& screen, Vec2 corner, PixelSize size,
                              const std::function<void()>& drawing);

/// The same of `subject`, as large as a saved picture.
Ref<RenderTexture> photograph(Node& subject, Node& screen, Vec2 corner);

/// Always fresh from the file, and decoded away from the main loop when first drawn; null if the file is
/// missing or no PNG.
Ref<Sprite> loadSavedPicture(const std::string& fileName);

/// The same, handed over in a later frame once it is decoded, and null for a damaged file too.
void loadSavedPictureLater(const std::string& fileName, std::function<void(Ref<Sprite>)> whenLoaded);

}  // namespace vantoria
