// The child's saved pictures: their names, their counters, and how one is taken and read back.
//
// There are three kinds: a numbered series for each category, the one own page, and the numbered series of
// the home gallery, which gets a copy of every picture that the share screen has shown.
#pragma once

#include <scene/RenderTexture.h>

#include "Prelude.h"

namespace vantoria {

constexpr const char* kOwnPageFile = "SavePhoto__2.png";
std::string categoryFile(int category, int number);
std::string galleryFile(int number);

/// The newest picture of the selected category.
std::string latestFile();

// A stored count that is absent or makes no sense leaves the count in memory as it is.
void loadGalleryCount();
void loadCategoryCount(int category);

// Each raises and stores its count and returns the name for the new picture, which no file has yet.
std::string claimGalleryFile();
std::string claimCategoryFile(int category);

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
