#include "SavedPictures.h"

#include <graphics/TextureCache.h>
#include <storage/Files.h>
#include <storage/Settings.h>

#include <algorithm>
#include <limits>

#include "Globals.h"
#include "ui/Layout.h"

namespace vantoria {
namespace {

constexpr Vec2 kPictureSize{678, 520};
// As many as the settings can hold, so that every count that is stored reads back.
constexpr int kLargestCount = std::numeric_limits<int>::max();
constexpr const char* kGalleryCountKey = "isSavePhotodone_full";

std::string categoryCountKey(int category) {
    return format("isSavePhotodone%d", category);
}

int& categoryCount(int category) {
    return globals.isSavePhotodone.at(static_cast<std::size_t>(category));
}

bool isSaved(const std::string& fileName) {
    std::error_code ignored;
    return std::filesystem::exists(files().writablePath(fileName), ignored);
}

void loadCount(int& count, const std::string& key) {
    count = settings().find(key, 1, kLargestCount).value_or(count);
}

/// After lost settings the count is behind the files, which must not be overwritten. At the largest count
/// the newest picture takes the last number again.
std::string claimFile(int& count, const std::string& key, const auto& fileOfNumber) {
    count = std::min(count, kLargestCount - 1) + 1;
    while (count < kLargestCount && isSaved(fileOfNumber(count))) ++count;
    settings().store(key, count);
    return fileOfNumber(count);
}

}  // namespace

std::string categoryFile(int category, int number) {
    return format("SavePhoto%d_%d.png", category, number);
}

std::string galleryFile(int number) {
    return format("Image_Save_%d.png", number);
}

std::string latestFile() {
    const int category = globals.WhichPictureSelected;
    return category == kOwnPageCategory ? kOwnPageFile : categoryFile(category, categoryCount(category));
}

void loadGalleryCount() {
    loadCount(globals.isSavePhotodone_full, kGalleryCountKey);
}

void loadCategoryCount(int category) {
    loadCount(categoryCount(category), categoryCountKey(category));
}

std::string claimGalleryFile() {
    return claimFile(globals.isSavePhotodone_full, kGalleryCountKey, galleryFile);
}

std::string claimCategoryFile(int category) {
    return claimFile(categoryCount(category), categoryCountKey(category),
                     [category](int number) { return categoryFile(category, number); });
}

Ref<RenderTexture> photograph(Node& screen, Vec2 corner, PixelSize size,
                              const std::function<void()>& drawing) {
    auto photo = std::make_shared<RenderTexture>(size);
    const Vec2 home = screen.position();
    screen.setPosition(home - corner);
    photo->record(drawing);
    screen.setPosition(home);
    return photo;
}

Ref<RenderTexture> photograph(Node& subject, Node& screen, Vec2 corner) {
    return photograph(screen, corner, designPixels(kPictureSize), [&] { subject.visit(); });
}

Ref<Sprite> loadSavedPicture(const std::string& fileName) {
    auto picture = isSaved(fileName) ? textures().load(files().writablePath(fileName)) : nullptr;
    return picture ? std::make_shared<Sprite>(std::move(picture)) : nullptr;
}

void loadSavedPictureLater(const std::string& fileName, std::function<void(Ref<Sprite>)> whenLoaded) {
    if (!isSaved(fileName)) return whenLoaded(nullptr);
    textures().decode(files().writablePath(fileName),
                      [whenLoaded = std::move(whenLoaded)](Ref<Texture> picture) {
                          whenLoaded(picture ? std::make_shared<Sprite>(std::move(picture)) : nullptr);
                      });
}

}  // namespace vantoria
