// A side panel with a scrolling column of thumbnails and two arrows that page through it.
#pragma once

#include <widgets/ScrollView.h>

#include "canvas/CanvasStyle.h"
#include "canvas/SidePanel.h"

namespace vantoria {

/// The left one stays for a whole stage; one on the right is opened by a button and has a close button.
class PagedPanel final : public SidePanel {
public:
    PagedPanel(Side edge, const Thumbnails& list);

    /// True from the moment it starts to slide in until the moment it starts to slide out.
    bool isOpen() const { return opened; }
    void open();

    /// Does nothing if it is closed.
    void close();

    void hideThumbnails() { scrollView.setVisible(false); }

    // Each of these answers only while the panel is open and at rest.
    bool tryClose(Vec2 point);
    bool tryTurnPage(Vec2 point);

    /// Presses the thumbnail under the point and returns its number, counted from 1.
    std::optional<int> tryChoose(Vec2 point);

private:
    struct Look;

    PagedPanel(const Look& look, const Thumbnails& list);
    bool isReady() const { return opened && isIdle(); }

    /// Scrolls to the page and dims an arrow that leads nowhere.
    void NextPrevious();

    std::span<const double> pagePercents;
    double leftmostTouch;
    Sprite& background;
    Button& prevArrow;
    Button& nextArrow;
    Button* closeButton = nullptr;
    ScrollView& scrollView;
    std::vector<Button*> thumbnails;
    std::size_t page = 1;
    bool opened = false;
};

}  // namespace vantoria
