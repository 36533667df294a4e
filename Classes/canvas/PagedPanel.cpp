/*
 * Fills a sliding side panel with a scrolling column of numbered thumbnails, two arrows and, on
 * the right side only, a close button. Look gathers what differs between the sides, so one
 * constructor body serves both. The try methods do nothing unless the panel is ready, and their
 * result tells whether they used the touch. A page is an entry in pagePercents, to which
 * NextPrevious scrolls after tryTurnPage has changed the number.
 */
#include "canvas/PagedPanel.h"

#include "ui/Motion.h"

namespace vantoria {

struct PagedPanel::Look {
    Side side;
    const char* backgroundAsset;
    Vec2 backgroundAt;
    const char* prevAsset;
    Vec2 prevAt;
    const char* nextAsset;
    Vec2 nextAt;
    // Touches with a smaller x choose no thumbnail, even inside the scroll window.
    double leftmostTouch;

    static Look of(Side side) {
        const Look left{.side = Side::Left,
                        .backgroundAsset = "left_panel.png",
                        .backgroundAt = {104, 339},
                        .prevAsset = "leftpanel_prev.png",
                        .prevAt = {104, 568},
                        .nextAsset = "leftpanel_next.png",
                        .nextAt = {104, 117},
                        .leftmostTouch = 90 * POSITION_X() - edgeShift(2.6)};
        const Look right{.side = Side::Right,
                         .backgroundAsset = "StickerPanel.png",
                         .backgroundAt = {849, 337},
                         .prevAsset = "sticker_nextprev.png",
                         .prevAt = {854, 568},
                         .nextAsset = "sticker_nextprev.png",
                         .nextAt = {854, 105},
                         .leftmostTouch = 820 * POSITION_X()};
        return side == Side::Left ? left : right;
    }
};

namespace {

constexpr Vec2 kWindowSize{150, 395};
constexpr double kWindowY = 339;
constexpr double kPageTurnSeconds = 1;

// Stickers are their own thumbnails.
constexpr double kMipmapsBelowScale = 0.5;

}  // namespace

PagedPanel::PagedPanel(Side edge, const Thumbnails& list) : PagedPanel(Look::of(edge), list) {}

PagedPanel::PagedPanel(const Look& look, const Thumbnails& list)
    : SidePanel(look.side),
      pagePercents(list.pagePercents),
      leftmostTouch(look.leftmostTouch),
      background(addSprite(*this, look.backgroundAsset, look.backgroundAt)),
      prevArrow(addButton(*this, look.prevAsset, look.prevAt)),
      nextArrow(addButton(*this, look.nextAsset, look.nextAt)),
      scrollView(addAt(*this, std::make_shared<ScrollView>(kWindowSize, list.contentHeight),
                       {look.backgroundAt.x, kWindowY})) {
    prevArrow.setEnabled(false);
    if (look.side == Side::Right) {
        // Both right-hand arrows use the same picture, so the lower one is turned over.
        nextArrow.setFlippedY(true);
        closeButton = &addButton(*this, "donepanel_close.png", {803, 586});
    }

    scrollView.setSwallowsTouches(false);
    for (int number = 1; number <= list.count; ++number) {
        // Numbers run downwards: with firstY 1950 and a spacing of 100, thumbnail 3 sits at 1750.
        const Vec2 at{kWindowSize.x / 2, list.firstY - list.spacing * (number - 1)};
        Button& thumbnail = addButton(scrollView.content(), format(list.assetFormat, number), at, list.look);
        // A sticker shown at 0.15 of its size gets mipmaps, which keep a strongly reduced picture
        // smooth; a pattern shown at 0.8 does not.
        if (list.look.rest < kMipmapsBelowScale) thumbnail.useMipmaps();
        thumbnails.push_back(&thumbnail);
    }
}

void PagedPanel::open() {
    opened = true;
    slideHome(kSlideWait);
}

void PagedPanel::close() {
    // The exchange lets a second close pass without sliding the panel again.
    if (std::exchange(opened, false)) slideAway();
}

bool PagedPanel::tryClose(Vec2 point) {
    // The left panel has no close button, so this is always false there.
    if (!isReady() || !closeButton || !closeButton->tryPress(point)) return false;
    close();
    return true;
}

bool PagedPanel::tryTurnPage(Vec2 point) {
    if (!isReady()) return false;
    if (prevArrow.tryPress(point)) {
        // Stays at 1 or above because NextPrevious disables this arrow on the first page; the
        // other arrow is disabled on the last page in the same way.
        --page;
    } else if (nextArrow.tryPress(point)) {
        ++page;
    } else {
        return false;
    }
    NextPrevious();
    return true;
}

void PagedPanel::NextPrevious() {
    prevArrow.setEnabled(page > 1);
    nextArrow.setEnabled(page < pagePercents.size());
    // Pages count from 1 and the array from 0: page 3 of the positions 0, 20, 45, 80, 100 scrolls
    // to 45 percent, and on page 5 the next arrow is off.
    scrollView.scrollToPercent(pagePercents[page - 1], kPageTurnSeconds);
}

std::optional<int> PagedPanel::tryChoose(Vec2 point) {
    // A thumbnail scrolled out of sight is not there to be tapped.
    if (!isReady() || point.x < leftmostTouch || !scrollView.windowContains(point)) return std::nullopt;
    // Thumbnails were added in number order, so counting along the list gives the number in the
    // file name. The first one that takes the press wins.
    int number = 1;
    for (Button* thumbnail : thumbnails) {
        if (thumbnail->tryPress(point)) return number;
        ++number;
    }
    return std::nullopt;
}

}  // namespace vantoria
