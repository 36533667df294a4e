/*
 * Keeps the slot colours in a map, and the selection, the page and the next slot to fill in
 * globals, with a copy in the stored settings. The constructor loads everything, after which
 * select, turnTo and addMixed change the globals and the settings together. The global
 * create_custom_color is the next slot to fill, whereas the setting holds the last one filled, so
 * the two differ by one. startOver changes only the global, and the settings learn of it with the
 * next addMixed.
 */
#include "canvas/PaletteColours.h"

#include <storage/Settings.h>

#include "Globals.h"

namespace vantoria {
namespace {

constexpr const char* kSelectedSlotKey = "Color_Touch_Value";
constexpr const char* kLastMixedSlotKey = "create_custom_color";

// Two lines a page.
// clang-format off
constexpr std::array<Color3B, PaletteColours::kFirstMixedSlot - 1> kFixedColours{{
    {214, 221, 30},  {244, 127, 40},  {86, 229, 0},    {45, 192, 214},  {36, 139, 200},  {74, 202, 255},
    {163, 61, 151},  {209, 28, 110},  {151, 123, 75},  {191, 72, 72},   {34, 181, 138},  {255, 0, 0},
    {39, 114, 110},  {56, 114, 173},  {255, 98, 98},   {144, 116, 195}, {0, 255, 201},   {255, 104, 38},
    {201, 131, 63},  {146, 179, 68},  {136, 42, 64},   {0, 228, 123},   {101, 136, 176}, {0, 179, 231},
    {133, 127, 36},  {24, 154, 91},   {105, 96, 96},   {101, 54, 188},  {45, 116, 247},  {234, 187, 0},
    {95, 139, 114},  {229, 80, 65},   {221, 91, 131},  {190, 142, 110}, {174, 174, 174}, {149, 139, 191},
    {137, 35, 35},   {150, 75, 123},  {95, 74, 42},    {32, 32, 32},    {64, 84, 33},    {29, 104, 103},
    {48, 88, 125},   {74, 53, 109},   {114, 55, 141},  {152, 36, 88},   {68, 57, 88},    {104, 65, 69},
    {255, 234, 179}, {232, 137, 218}, {130, 122, 165}, {108, 160, 173}, {146, 168, 112}, {199, 190, 93},
    {205, 135, 135}, {118, 188, 138}, {76, 175, 212},  {154, 132, 120}, {96, 107, 121},  {156, 185, 78},
}};
// clang-format on

std::string channelKey(char channel, int slot) {
    // Channel R of slot 61 is kept under "Color_Value_R61".
    return format("Color_Value_%c%d", channel, slot);
}

/// A slot is in use when its red is stored, even if that is 0.
std::optional<Color3B> storedColour(int slot) {
    const auto stored = [slot](char channel) { return settings().find(channelKey(channel, slot), 0, 255); };
    if (!stored('R')) return std::nullopt;
    // Once red is found, a missing green or blue counts as 0 and does not empty the slot.
    const auto level = [&](char channel) { return static_cast<std::uint8_t>(stored(channel).value_or(0)); };
    return Color3B{level('R'), level('G'), level('B')};
}

}  // namespace

PaletteColours::PaletteColours() {
    int slot = 1;
    // Leaves slot at 61, where the loop over the mixed colours takes over.
    for (const Color3B colour : kFixedColours) colours[slot++] = colour;
    for (; slot <= kSlotCount; ++slot) {
        if (const auto colour = storedColour(slot)) colours[slot] = *colour;
    }

    // Without a usable stored value, the global keeps what it already holds; the same goes for the
    // two reads below.
    if (const auto selected = settings().find(kSelectedSlotKey, 1, kSlotCount))
        globals.WhichColorTouch = *selected;
    if (const auto page = settings().find(NEXT_PREVIOUS_COUNT, 1, kPageCount))
        globals.Next_Previous_count = *page;
    if (const auto lastMixed = settings().find(kLastMixedSlotKey, kFirstMixedSlot, kSlotCount)) {
        // A stored 144 becomes 145, which isFull reports as full.
        globals.create_custom_color = *lastMixed + 1;
    }
}

void PaletteColours::select(int slot) {
    globals.WhichColorTouch = slot;
    settings().store(kSelectedSlotKey, slot);
}

void PaletteColours::turnTo(int page) {
    globals.Next_Previous_count = page;
    settings().store(NEXT_PREVIOUS_COUNT, page);
}

bool PaletteColours::isFull() {
    return globals.create_custom_color > kSlotCount;
}

void PaletteColours::startOver() {
    // The old mixed colours stay in the map and the settings, still selectable, until addMixed
    // overwrites them one by one.
    globals.create_custom_color = kFirstMixedSlot;
}

void PaletteColours::addMixed(Color3B colour) {
    // The slot is not checked here, so isFull has to be asked first, and startOver called if it
    // says yes. Slot 145 would fall on page 13, past the last one.
    const int slot = globals.create_custom_color++;
    colours[slot] = colour;
    // Slot 73 opens page 7, since 72 / 12 + 1 is 7.
    globals.Next_Previous_count = pageOf(slot);
    globals.WhichColorTouch = slot;
    settings().store({{kLastMixedSlotKey, slot},
                      {channelKey('R', slot), colour.r},
                      {channelKey('G', slot), colour.g},
                      {channelKey('B', slot), colour.b},
                      {NEXT_PREVIOUS_COUNT, pageOf(slot)},
                      {kSelectedSlotKey, slot}});
}

}  // namespace vantoria
