// The palette's colours, its selection and its page, as both canvases keep them in the stored settings.
//
// Slots 1 to 60 are fixed, slots 61 to 144 are mixed by the child, and twelve make a page.
#pragma once

#include <map>

#include "Prelude.h"

namespace vantoria {

class PaletteColours {
public:
    static constexpr int kSlotCount = 144;
    static constexpr int kFirstMixedSlot = 61;
    static constexpr int kSlotsPerPage = 12;
    static constexpr int kPageCount = kSlotCount / kSlotsPerPage;

    static constexpr int pageOf(int slot) { return (slot - 1) / kSlotsPerPage + 1; }

    /// Reads the settings. Whatever is outside its range counts as absent.
    PaletteColours();

    bool isFilled(int slot) const { return colours.contains(slot); }

    /// An empty slot is white.
    Color3B colourOf(int slot) const { return isFilled(slot) ? colours.at(slot) : kWhite; }

    static void select(int slot);
    static void turnTo(int page);

    /// No slot is left for another mixed colour.
    static bool isFull();

    /// The next mixed colours replace the old ones, from the first on.
    static void startOver();

    /// Keeps a colour in the next slot, turns to it and selects it.
    void addMixed(Color3B colour);

private:
    std::map<int, Color3B> colours;
};

}  // namespace vantoria
