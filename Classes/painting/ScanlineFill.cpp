#include "painting/ScanlineFill.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vantoria {
namespace {

constexpr auto kRgbBits = std::bit_cast<std::uint32_t>(Color4B{255, 255, 255, 0});

// Long runs are taken this many pixels at a time, which the compiler turns into vector instructions.
constexpr int kBlock = 8;

std::uint32_t pixelOf(const std::uint8_t* row, int x) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + std::ptrdiff_t{x} * 4, sizeof pixel);
    return pixel;
}

/// The same red, green and blue; alpha does not count.
bool checkPixel(std::uint32_t a, std::uint32_t b) {
    return ((a ^ b) & kRgbBits) == 0;
}

bool checkBlock(const std::uint8_t* row, int firstX, std::uint32_t colour) {
    std::uint32_t differences = 0;
    for (int i = 0; i < kBlock; ++i) differences |= pixelOf(row, firstX + i) ^ colour;
    return checkPixel(differences, 0);
}

void paint(std::uint8_t* row, int x1, int x2, std::uint32_t colour) {
    for (std::ptrdiff_t x = x1; x <= x2; ++x) std::memcpy(row + x * 4, &colour, sizeof colour);
}

}  // namespace

ScanlineFill::ScanlineFill(std::span<std::uint8_t> picture, PixelSize pictureSize)
    : pixels(picture.data()), size(pictureSize), visited(size.area()) {
    assert(picture.size() >= size.area() * sizeof(Color4B));
    // Every run has a pixel of its own, and slot 0 holds none.
    initStack(&rangeStack, size.area() + 1);
}

void ScanlineFill::floodFillTexture(int column, int row, Color4B colour) {
    if (column < 0 || row < 0 || column >= size.width || row >= size.height) return;
    targetColor = pixelOf(pixelRow(row), column);
    if (checkPixel(targetColor, 0)) return;

    fillColor = std::bit_cast<std::uint32_t>(colour);
    prepareFill();
    linearFillFromX(column, row);
    while (!checkStack(rangeStack)) {
        const ccRange range = popRange(&rangeStack);
        if (range.y > 0) examine(range, range.y - 1);
        if (range.y < size.height - 1) examine(range, range.y + 1);
    }
}

void ScanlineFill::prepareFill() {
    resetStack(&rangeStack);
    if (firstMarkedRow <= lastMarkedRow) std::fill(markRow(firstMarkedRow), markRow(lastMarkedRow + 1), 0);
    firstMarkedRow = size.height;
    lastMarkedRow = -1;
}

int ScanlineFill::linearFillFromX(int x, int y) {
    // A run is always painted whole, so the run through an unmarked pixel has no marks to stop at.
    std::uint8_t* const row = pixelRow(y);
    int x1 = x;
    while (x1 >= kBlock && checkBlock(row, x1 - kBlock, targetColor)) x1 -= kBlock;
    while (x1 > 0 && checkPixel(pixelOf(row, x1 - 1), targetColor)) --x1;
    int x2 = x;
    while (x2 + kBlock < size.width && checkBlock(row, x2 + 1, targetColor)) x2 += kBlock;
    while (x2 + 1 < size.width && checkPixel(pixelOf(row, x2 + 1), targetColor)) ++x2;

    paint(row, x1, x2, fillColor);
    std::fill(markRow(y) + x1, markRow(y) + x2 + 1, 1);
    firstMarkedRow = std::min(firstMarkedRow, y);
    lastMarkedRow = std::max(lastMarkedRow, y);
    pushRange(&rangeStack, {x1, x2, y});
    return x2;
}

void ScanlineFill::examine(const ccRange& range, int y) {
    const std::uint8_t* const row = pixelRow(y);
    const std::uint8_t* const marks = markRow(y);
    for (int x = range.x1; x <= range.x2; ++x) {
        if (marks[x] != 0) {
            const void* unmarked = std::memchr(marks + x, 0, static_cast<std::size_t>(range.x2 - x) + 1);
            if (!unmarked) return;
            x = static_cast<int>(static_cast<const std::uint8_t*>(unmarked) - marks);
        }
        if (checkPixel(pixelOf(row, x), targetColor)) x = linearFillFromX(x, y);
    }
}

}  // namespace vantoria
