/*
 * Names, numbers, writes and reloads the saved pictures. Each numbered series ties a counter in
 * `globals` to its settings key and file prefix, and both loading and saving work through that
 * table. `loadCounts` raises the counters from the settings and then from the files on the disk.
 * `keepPicture` picks free numbers, has both files written and only then moves the counters on and
 * stores them. `latestFile` builds its name from the same counters, so they must be loaded before
 * it is asked.
 */
#include "SavedPictures.h"

#include <graphics/TextureCache.h>
#include <storage/Files.h>
#include <storage/Settings.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

#include "Globals.h"
#include "ui/Layout.h"

namespace vantoria {
namespace {

constexpr Vec2 kPictureSize{678, 520};
// As many as the settings can hold, so that every count that is stored reads back.
constexpr int kLargestCount = std::numeric_limits<int>::max();
constexpr const char* kGalleryCountKey = "isSavePhotodone_full";
constexpr const char* kGalleryPrefix = "Image_Save_";

std::string categoryPrefix(int category) {
    return format("SavePhoto%d_", category);
}

std::string numberedFile(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

/// The number of `name` in the series of `prefix`, written as the game writes it; 0 for any other name.
int numberOf(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kSuffix = ".png";
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return 0;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    // Refuses a sign or a leading zero: "Image_Save_07.png" gives 0 and not 7, since the game
    // would write "Image_Save_7.png".
    if (digits.empty() || digits.front() < '1' || digits.front() > '9') return 0;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits followed by anything else, or a number too large for an int, count as no number.
    return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
}

// Copies of a Series share one counter: `count` refers into `globals`, so even a const copy can
// move it on.
struct Series {
    int& count;
    std::string key;
    std::string prefix;
};

std::vector<Series> everySeries() {
    std::vector<Series> series{{globals.isSavePhotodone_full, kGalleryCountKey, kGalleryPrefix}};
    for (int category = kOwnPageCategory + 1; category <= kCategoryCount; ++category) {
        series.push_back({globals.isSavePhotodone.at(static_cast<std::size_t>(category)),
                          format("isSavePhotodone%d", category), categoryPrefix(category)});
    }
    return series;
}

// The gallery takes index 0, so category 2 is found at index 1 and category 8 at index 7. The own
// page has no series and its index would yield the gallery's, so `latestFile` and `keepPicture`
// test for it first.
Series categorySeries(int category) {
    return everySeries().at(static_cast<std::size_t>(category - kOwnPageCategory));
}

bool isSaved(const std::string& fileName) {
    std::error_code ignored;
    return std::filesystem::exists(files().writablePath(fileName), ignored);
}

void loadCount(const Series& series) {
    series.count = std::max(series.count, settings().find(series.key, 1, kLargestCount).value_or(0));
}

/// After lost settings the count may be behind the files, which must not be overwritten. At the largest
/// count the newest picture takes the last number again.
int nextNumber(const Series& series) {
    // Capped before the addition, so the largest count cannot overflow. With a count of 3 and
    // files 4 and 5 on the disk, the loop ends at 6.
    int number = std::min(series.count, kLargestCount - 1) + 1;
    while (number < kLargestCount && isSaved(numberedFile(series.prefix, number))) ++number;
    return number;
}

}  // namespace

std::string categoryFile(int category, int number) {
    return numberedFile(categoryPrefix(category), number);
}

std::string galleryFile(int number) {
    return numberedFile(kGalleryPrefix, number);
}

std::string latestFile() {
    const int category = globals.WhichPictureSelected;
    return category == kOwnPageCategory ? kOwnPageFile
                                        : categoryFile(category, categorySeries(category).count);
}

void loadCounts() {
    const std::vector<Series> series = everySeries();
    for (const Series& one : series) loadCount(one);

    std::error_code error;
    // With the error code, an unreadable folder ends the loop instead of throwing, and the counts
    // from the settings stand.
    for (auto file = std::filesystem::directory_iterator(files().writablePath(""), error);
         !error && file != std::filesystem::directory_iterator{}; file.increment(error)) {
        const std::string name = file->path().filename().string();
        // The own page's "SavePhoto__2.png" fits no prefix, as those of the categories have a
        // digit right after "SavePhoto", so it raises no count.
        for (const Series& one : series) one.count = std::max(one.count, numberOf(name, one.prefix));
    }
}

void loadCategoryCount(int category) {
    loadCount(categorySeries(category));
}

void keepPicture(const Ref<RenderTexture>& picture, const Ref<RenderTexture>& galleryCopy,
                 std::function<void(bool)> whenDone) {
    const int category = globals.WhichPictureSelected;
    const bool ownPage = category == kOwnPageCategory;
    const Series gallery = everySeries().front();
    // Both numbers are chosen before the write but counted only in the callback, so a second save
    // must wait for the first to report, or it may pick the same ones.
    const int copyNumber = nextNumber(gallery);
    const std::optional<Series> pictures = ownPage ? std::nullopt : std::optional{categorySeries(category)};
    const int pictureNumber = pictures ? nextNumber(*pictures) : 0;

    // The copy first: once the next own page is saved, it is all that is left of this one.
    RenderTexture::saveTogether(
        {{galleryCopy, galleryFile(copyNumber)},
         {picture, pictures ? categoryFile(category, pictureNumber) : kOwnPageFile}},
        [=, whenDone = std::move(whenDone)](bool written) {
            if (written) {
                gallery.count = copyNumber;
                if (pictures) {
                    pictures->count = pictureNumber;
                    settings().store({{gallery.key, copyNumber}, {pictures->key, pictureNumber}});
                } else {
                    settings().store(gallery.key, copyNumber);
                }
            }
            whenDone(written);
        });
}

Ref<RenderTexture> photograph(Node& screen, Vec2 corner, PixelSize size,
                              const std::function<void()>& drawing) {
    auto photo = std::make_shared<RenderTexture>(size);
    const Vec2 home = screen.position();
    // With the screen at (0, 0) and the corner at (200, 120), the screen moves to (-200, -120),
    // and what stood at the corner lands on the texture's origin.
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
    // For a missing file the callback runs inside this call and not in a later frame, so the
    // caller must be ready for it by then.
    if (!isSaved(fileName)) return whenLoaded(nullptr);
    textures().decode(files().writablePath(fileName),
                      [whenLoaded = std::move(whenLoaded)](Ref<Texture> picture) {
                          whenLoaded(picture ? std::make_shared<Sprite>(std::move(picture)) : nullptr);
                      });
}

}  // namespace vantoria
