/*
 * Builds the panels of the item stage and the board with its two buttons, and decides which
 * control a touch reaches. touchControls handles opening, closing and page turning and returns an
 * Outcome for the caller to act on; thumbnails are tried separately, through the tryChoose
 * methods. The sticker and text panels share the right side, so whichever is open is closed before
 * the other comes in.
 */
#include "canvas/ItemPanels.h"

#include "ui/Motion.h"

namespace vantoria {
namespace {

constexpr Vec2 kBoardAt{962, 377};
constexpr Vec2 kStickerButtonAt{964, 445};
constexpr Vec2 kTextButtonAt{964, 308};
constexpr double kBoardShift = 0.15;

constexpr std::array kStickerPages{0.0, 20.0, 45.0, 80.0, 100.0};
constexpr std::array kTextPages{0.0, 50.0, 100.0};

PagedPanel& addPanel(Node& canvas, Side side, const Thumbnails& list) {
    return canvas.addChild(std::make_shared<PagedPanel>(side, list), depth::kPanel);
}

PagedPanel& Create_Sticker_Panel(Node& canvas, const CanvasStyle& style) {
    // Twenty thumbnails, 100 apart and starting at 1950, put the last one at 50, just inside the
    // content height of 2000.
    return addPanel(canvas, Side::Right,
                    {.assetFormat = style.stickerFormat,
                     .count = 20,
                     .look = {.rest = style.stickerThumbnailScale, .pressed = 0.1},
                     .contentHeight = 2000,
                     .firstY = 1950,
                     .spacing = 100,
                     .pagePercents = kStickerPages});
}

PagedPanel& Create_Pattern_Panel(Node& canvas, const CanvasStyle& style) {
    return addPanel(canvas, Side::Left, style.patterns);
}

PagedPanel& Create_Text_Panel(Node& canvas, const CanvasStyle& style) {
    return addPanel(canvas, Side::Right,
                    {.assetFormat = style.fontSampleFormat,
                     .count = kFontCount,
                     .look = {.rest = 1, .pressed = 0.95},
                     .contentHeight = 1150,
                     .firstY = 1120,
                     .spacing = 80,
                     .pagePercents = kTextPages});
}

}  // namespace

ItemPanels::ItemPanels(Node& canvas, const CanvasStyle& style)
    : decoratePanelBg(addSprite(canvas, "rightpanel.png", kBoardAt, squeezedScale(), depth::kControls)),
      stickerButton(addButton(canvas, "Sricker_Button.png", kStickerButtonAt, kSqueezed, depth::kControls)),
      textButton(addButton(canvas, "textButton.png", kTextButtonAt, kSqueezed, depth::kControls)),
      stickerPanel(Create_Sticker_Panel(canvas, style)),
      patternPanel(Create_Pattern_Panel(canvas, style)),
      textPanel(Create_Text_Panel(canvas, style)) {
    // The nodes are created at their places, moved off to the right and then sent back, which
    // makes the board slide in.
    for (const auto& [node, restX] : buttonBoard()) {
        node->setPosition(node->position() + kFromRight);
        glideTo(*node, restX, kSlideWait);
    }
    patternPanel->open();
}

// The resting x is worked out from constants and not from where a node is now, so a glide
// interrupted halfway still ends in the right place.
std::array<std::pair<Node*, double>, 3> ItemPanels::buttonBoard() const {
    const auto restX = [](Vec2 at) { return design(at).x + edgeShift(kBoardShift); };
    return {{{&*decoratePanelBg, restX(kBoardAt)},
             {&*stickerButton, restX(kStickerButtonAt)},
             {&*textButton, restX(kTextButtonAt)}}};
}

// The pattern panel is slid away and not closed, and slideBack slides it home without open(). The
// right panels are closed, so they stay away until a button is pressed.
void ItemPanels::slideAway() {
    for (const auto& [node, restX] : buttonBoard()) glideBy(*node, kOffstage + edgeShift(kBoardShift));
    closeOpenPanel();
    patternPanel->slideAway(0, edgeShift(2.6));
}

void ItemPanels::slideBack() {
    for (const auto& [node, restX] : buttonBoard()) glideTo(*node, restX);
    patternPanel->slideHome();
}

void ItemPanels::hideThumbnails() {
    for (PagedPanel* panel : {&*patternPanel, &*stickerPanel, &*textPanel}) panel->hideThumbnails();
}

ItemPanels::Outcome ItemPanels::touchControls(Vec2 point) {
    for (const auto& [button, panel] :
         {std::pair{&*stickerButton, &*stickerPanel}, {&*textButton, &*textPanel}}) {
        // If the text button is pressed while stickers are open, the sticker panel closes, the
        // text panel opens, and PutStickersAway is returned.
        if (!tryPressOpener(*button, *panel, point)) continue;
        const Outcome outcome = closeOpenPanel();
        panel->open();
        return outcome;
    }
    for (PagedPanel* panel : {&*patternPanel, &*stickerPanel, &*textPanel}) {
        // A pressed close button ends the search with Nothing, so the caller carries on with the
        // same touch; only a turned page uses it up.
        if (panel->tryClose(point)) break;
        if (panel->tryTurnPage(point)) return Outcome::TurnedPage;
    }
    return Outcome::Nothing;
}

// The button is tried last, so it does not react when its panel is already open or while either
// right panel is not idle.
bool ItemPanels::tryPressOpener(Button& button, const PagedPanel& panel, Vec2 point) {
    return !panel.isOpen() && stickerPanel->isIdle() && textPanel->isIdle() && button.tryPress(point);
}

ItemPanels::Outcome ItemPanels::closeOpenPanel() {
    // Has to be read before close(), which clears the flag. Closing a panel that is not open does
    // nothing, so both can be closed without a test.
    const bool stickersWereOpen = stickerPanel->isOpen();
    textPanel->close();
    stickerPanel->close();
    return stickersWereOpen ? Outcome::PutStickersAway : Outcome::Nothing;
}

}  // namespace vantoria
