/*
 * Builds all 144 swatches up front and lays the pages over the same twelve spots, so turning a
 * page shrinks one set of blobs and grows another. PaletteColours writes the wanted page to
 * globals.Next_Previous_count, and NextPrevious_LeftPanel copies it to globals.Store_Value_, which
 * the code here reads as the shown page; a page change therefore needs that call to show. The
 * single tick moves to the selected slot, and its visibility is worked out again on updates
 * because blobs of the page being left may still cover it.
 */
#include "canvas/Palette.h"

#include <algorithm>

#include "Globals.h"

namespace vantoria {
namespace {

constexpr Vec2 kTickOffset{0, 2};

/// All pages share the same twelve spots, in two columns.
Vec2 spotOf(int slot) {
    // Slots count from 1. Slot 15 gives 2 here, so it lands in the left column of the second row,
    // at {76, 449}.
    const int onPage = (slot - 1) % PaletteColours::kSlotsPerPage;
    const int row = onPage / 2;
    return {onPage % 2 == 0 ? 76.0 : 130.0, 505.0 - 56 * row};
}

bool isOnShownPage(int slot) {
    return PaletteColours::pageOf(slot) == globals.Store_Value_;
}

/// Grows what belongs to a slot of the shown page, and shrinks anything else away.
Action followPage(int slot) {
    return easeIn(1, scaleTo(0.5, meanScale(isOnShownPage(slot) ? 1 : 0)));
}

}  // namespace

Palette::Palette(Color3B mixedColour)
    : SidePanel(Side::Left),
      background(addSprite(*this, "left_panel.png", {104, 339})),
      prevArrow(addButton(*this, "leftpanel_prev.png", {104, 558})),
      nextArrow(addButton(*this, "leftpanel_next.png", {104, 177})),
      customColourButton(addButton(*this, "custom_colo.png", {102, 120})),
      customColourPreview(addCentred(customColourButton, "color_Add.png")),
      tickMark(addSprite(*this, "colortickmark.png", {}, meanScale(), 1)) {
    // The colours member is already built at this point and has loaded the stored page and
    // selection into the globals that the calls below read.
    jumpHome();
    customColourPreview.setColor(mixedColour);
    Create_Left_Panel();
    requestUpdates();
}

void Palette::Create_Left_Panel() {
    for (int slot = 1; slot <= PaletteColours::kSlotCount; ++slot) {
        Button& blob = addButton(*this, "color_Round.png", spotOf(slot));
        // If a later page was stored, NextPrevious_LeftPanel below shrinks these first twelve and
        // grows the stored page instead.
        if (PaletteColours::pageOf(slot) > 1) blob.setScale(0);
        swatches.emplace(slot, Swatch{blob, addCentred(blob, "color_Frame.png")});
        paint(slot);
    }
    NextPrevious_LeftPanel();
    // Has to follow the call above, which sets the Store_Value_ that isOnShownPage compares with.
    if (!isOnShownPage(globals.WhichColorTouch)) tickMark.setScale(0);
}

void Palette::NextPrevious_LeftPanel() {
    globals.Store_Value_ = globals.Next_Previous_count;
    prevArrow.setEnabled(globals.Store_Value_ > 1);
    nextArrow.setEnabled(globals.Store_Value_ < PaletteColours::kPageCount);
    for (const auto& [slot, swatch] : swatches) swatch.blob.run(followPage(slot));
    moveTick();
}

void Palette::paint(int slot) {
    // The slot must already be in swatches, because at throws for a missing key.
    const Swatch& swatch = swatches.at(slot);
    swatch.blob.setColor(colours.colourOf(slot));
    // An empty slot stays white and disabled, which is how trySelect knows to skip it.
    swatch.blob.setEnabled(colours.isFilled(slot));
    swatch.frame.setColor(colours.colourOf(slot));
}

void Palette::moveTick() {
    tickMark.setPosition(design(spotOf(globals.WhichColorTouch)) + kTickOffset);
    tickMark.run(followPage(globals.WhichColorTouch));
    hideTickOverOtherColours();
}

void Palette::hideTickOverOtherColours() {
    // While the page changes, two swatches share each spot.
    const int selected = globals.WhichColorTouch;
    // Slots 5 and 17, for example, share a spot. A blob there that has not yet shrunk to 0 would
    // lie under the tick and look selected.
    const auto isInTheWay = [selected](const auto& entry) {
        const auto& [slot, swatch] = entry;
        return slot != selected && spotOf(slot) == spotOf(selected) && swatch.blob.scale().x > 0;
    };
    tickMark.setVisible(isOnShownPage(selected) && std::ranges::none_of(swatches, isInTheWay));
}

Color3B Palette::selectedColour() const {
    return colours.colourOf(globals.WhichColorTouch);
}

void Palette::touchArrows(Vec2 point) {
    const int turn = prevArrow.tryPress(point) ? -1 : nextArrow.tryPress(point) ? 1 : 0;
    if (turn == 0) return;
    // This only records the wanted page; the call after it makes that page the shown one.
    PaletteColours::turnTo(globals.Store_Value_ + turn);
    NextPrevious_LeftPanel();
}

bool Palette::trySelect(Vec2 point) {
    for (const auto& [slot, swatch] : swatches) {
        // The last page's swatches take half a second to go, and would stay for good if they bounced.
        if (!isOnShownPage(slot) || !swatch.blob.isEnabled() || !swatch.blob.isHit(point)) continue;
        swatch.blob.press();
        PaletteColours::select(slot);
        moveTick();
        return true;
    }
    return false;
}

void Palette::addMixed(Color3B colour) {
    customColourPreview.setColor(colour);
    // Moves the selection to the new slot, so the paint below colours that slot and the page turn
    // that follows brings it into view.
    colours.addMixed(colour);
    paint(globals.WhichColorTouch);
    NextPrevious_LeftPanel();
}

}  // namespace vantoria
