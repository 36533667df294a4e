/*
 * Keeps a small set of numbered pictures in step with the scroll position. Each frame `update`
 * turns the visible heights into a range of numbers, drops the entries outside it and calls `load`
 * for a few that are missing; `show` places each picture when it arrives. `entries` is the shared
 * state: the touch code finds its share icons there, and a late picture finds its place. Numbers
 * start at 1.
 */
#include "screens/Gallery.h"

#include <algorithm>

#include "HostCalls.h"
#include "SavedPictures.h"

namespace vantoria {
namespace {

constexpr int kGalleryZ = 100;
constexpr Vec2 kWindowSize{930, 520};
constexpr double kDropPerNumber = 170;
constexpr double kRightColumnLift = 168;  // not quite level with its left neighbour
constexpr double kPictureScale = 0.59;
constexpr Vec2 kShareIconOffset{-150, -105};
constexpr ButtonLook kShareIconLook{.rest = 0.7, .pressed = 0.6};

// Pictures whose centre is this close to the window are held, which is one row more than can be seen.
constexpr double kLookAhead = 500;

// So many pictures are asked for in a frame.
constexpr int kLoadsPerFrame = 2;

}  // namespace

Gallery& Gallery::addTo(Node& screen, InputLock& screenLock, Series pictures) {
    return screen.addChild(std::make_shared<Gallery>(screenLock, std::move(pictures)), kGalleryZ);
}

Gallery::Gallery(InputLock& screenLock, Series pictures)
    : Popup("workpopup_bg.png"),
      inputLock(screenLock),
      series(std::move(pictures)),
      closeButton(addButton(*this, "workpopup_close.png", {953, 679})),
      scrollView(addAt(*this, std::make_shared<ScrollView>(kWindowSize, series.contentHeight), {512, 354})) {
    scrollView.setSwallowsTouches(!series.shareable);
    requestUpdates();
}

void Gallery::onOpening() {
    scrollView.scrollToPercent(0, 0);
}

void Gallery::dismiss() {
    close();
    inputLock.hold(1);
}

void Gallery::touch(Vec2 point) {
    if (!touchShareIcons(point)) closeButton.takeTap(point, [this] { dismiss(); });
}

bool Gallery::touchShareIcons(Vec2 point) {
    // Icons up to `kLookAhead` outside the window exist too, and a tap there must not reach them.
    if (!scrollView.windowContains(point)) return false;
    for (auto& [number, entry] : entries) {
        const auto share = [&] {
            // `Call_Method` takes no argument and runs 0.2 seconds later, when the entry may be
            // gone, so the number waits in a field.
            numberToShare = number;
            scheduleOnce<&Gallery::Call_Method>(*this, 0.2);
        };
        if (entry.shareIcon && (*entry.shareIcon)->takeTap(point, share)) return true;
    }
    return false;
}

void Gallery::Call_Method() {
    sharePicture(series.fileOf(numberToShare));
}

void Gallery::update(double /*seconds*/) {
    if (!isOpen()) {
        if (isIdle()) entries.clear();
        return;
    }

    const Rect window = scrollView.visibleContent();
    // Heights fall as numbers rise, so the top edge gives the first number. With `firstRowY`
    // 1799821 and a window from 1799480 to 1800000, this gives -2, raised to 1, and the next line
    // gives 6. The 1 added there takes in an even number that its lift brings into range.
    const int first = std::max(1, numberAt(window.max.y + kLookAhead) + 1);
    const int last = std::min(series.count, numberAt(window.min.y - kLookAhead) + 1);
    std::erase_if(entries, [&](const auto& entry) { return entry.first < first || entry.first > last; });

    std::vector<int> wanted;
    for (int number = first; number <= last; ++number) {
        if (!entries.contains(number)) wanted.push_back(number);
    }
    std::ranges::sort(wanted, {},
                      [&](int number) { return std::abs(placeOf(number).y - window.centre().y); });
    // The smaller of the two sizes, as growing the list would add pictures numbered 0.
    wanted.resize(std::min<std::size_t>(wanted.size(), kLoadsPerFrame));
    for (const int number : wanted) load(number);
}

void Gallery::load(int number) {
    // The empty entry marks the number as asked for, so a file that fails to load is not tried
    // again every frame.
    entries[number];
    loadSavedPictureLater(series.fileOf(number),
                          [this, alive = weak_from_this(), number](Ref<Sprite> picture) {
                              const auto entry = alive.expired() ? entries.end() : entries.find(number);
                              // A number dropped and asked for again may get two pictures; the
                              // first to come stays.
                              if (picture && entry != entries.end() && !entry->second.picture)
                                  show(number, entry->second, picture);
                          });
}

void Gallery::show(int number, Entry& entry, const Ref<Sprite>& picture) {
    picture->setScale(plainScale(kPictureScale));
    entry.picture.emplace(addAt(scrollView.content(), picture, placeOf(number)));
    if (series.shareable) {
        entry.shareIcon.emplace(addButton(scrollView.content(), "btn_share_icon.png",
                                          placeOf(number) + kShareIconOffset, kShareIconLook, 1));
    }
}

Vec2 Gallery::placeOf(int number) const {
    // Number 3 stands 340 below the first row, and number 4 stands 510 - 168 = 342 below it.
    const double y = series.firstRowY - kDropPerNumber * (number - 1);
    return number % 2 == 1 ? Vec2{kWindowSize.x / 4, y} : Vec2{kWindowSize.x / 1.39, y + kRightColumnLift};
}

int Gallery::numberAt(double y) const {
    // Rounds down rather than towards zero, as the difference is negative above the first row.
    return static_cast<int>(std::floor((series.firstRowY - y) / kDropPerNumber)) + 1;
}

}  // namespace vantoria
