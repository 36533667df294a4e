#include "painting/ScanlineFill.h"

#include <array>
#include <bit>
#include <cstring>

namespace vantoria {
namespace {

constexpr auto kRgbBits = std::bit_cast<std::uint32_t>(Color4B{255, 255, 255, 0});
constexpr auto kLowestRedBit = std::bit_cast<std::uint32_t>(Color4B{1, 0, 0, 0});

// Long runs are compared two pixels to a word, four words at a time.
constexpr int kBlock = 8;
constexpr std::uint64_t kBothPixels = 0x1'0000'0001;
constexpr std::uint64_t kRgbWord = kRgbBits * kBothPixels;
constexpr std::uint64_t kTopBits = 0x8000'0000 * kBothPixels;

std::uint32_t pixelOf(const std::uint8_t* row, int x) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + std::ptrdiff_t{x} * 4, sizeof pixel);
    return pixel;
}

/// The same red, green and blue; alpha does not count.
bool checkPixel(std::uint32_t a, std::uint32_t b) {
    return ((a ^ b) & kRgbBits) == 0;
}

/// Zero in each half where the pixel there matches.
std::uint64_t differencesOf(const std::uint8_t* row, int x, std::uint32_t colour) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, row + std::ptrdiff_t{x} * 4, sizeof pair);
    return (pair ^ (colour * kBothPixels)) & kRgbWord;
}

bool allMatch(const std::uint8_t* row, int firstX, std::uint32_t colour) {
    return (differencesOf(row, firstX, colour) | differencesOf(row, firstX + 2, colour) |
            differencesOf(row, firstX + 4, colour) | differencesOf(row, firstX + 6, colour)) == 0;
}

/// A difference is below 2^24, so taking one from it sets its top bit only when it is 0. The borrow that
/// this leaves can set the other half's too, but only when the first half matches already.
std::uint64_t borrowsOf(const std::uint8_t* row, int x, std::uint32_t colour) {
    return differencesOf(row, x, colour) - kBothPixels;
}

bool anyMatches(const std::uint8_t* row, int firstX, std::uint32_t colour) {
    return ((borrowsOf(row, firstX, colour) | borrowsOf(row, firstX + 2, colour) |
             borrowsOf(row, firstX + 4, colour) | borrowsOf(row, firstX + 6, colour)) &
            kTopBits) != 0;
}

void paint(std::uint8_t* row, int x1, int x2, std::uint32_t colour) {
    const std::uint64_t pair = colour * kBothPixels;
    const std::array<std::uint64_t, kBlock / 2> block{pair, pair, pair, pair};
    std::ptrdiff_t x = x1;
    for (; x + kBlock - 1 <= x2; x += kBlock) std::memcpy(row + x * 4, block.data(), sizeof block);
    for (; x < x2; x += 2) std::memcpy(row + x * 4, &pair, sizeof pair);
    if (x == x2) std::memcpy(row + x * 4, &colour, sizeof colour);
}

}  // namespace

ScanlineFill::ScanlineFill(std::span<std::uint8_t> picture, PixelSize pictureSize)
    : pixels(picture.data()), size(pictureSize) {
    assert(picture.size() >= size.area() * sizeof(Color4B));
    // A run of n pixels pushes at most n stretches and the seed's one more, while slot 0 holds none.
    initStack(&rangeStack, size.area() + 2);
}

void ScanlineFill::floodFillTexture(int column, int row, Color4B colour) {
    if (column < 0 || row < 0 || column >= size.width || row >= size.height) return;
    targetColor = pixelOf(pixelRow(row), column);
    if (checkPixel(targetColor, 0)) return;

    resetStack(&rangeStack);
    const auto paintColour = std::bit_cast<std::uint32_t>(colour);
    if (!checkPixel(paintColour, targetColor)) {
        paintRegion(column, row, paintColour, false);
        return;
    }
    // The region's own colour would match for ever, so it goes on in another first, and then in its own.
    paintRegion(column, row, targetColor ^ kLowestRedBit, true);
    for (const ccRange& range : keptRanges(rangeStack))
        paint(pixelRow(range.paintedY), range.x1, range.x2, paintColour);
}

void ScanlineFill::paintRegion(int column, int row, std::uint32_t colour, bool keepStretches) {
    fillColor = colour;
    std::uint8_t* const pixelsOfRow = pixelRow(row);
    const int x1 = runStart(pixelsOfRow, column);
    const int x2 = runEnd(pixelsOfRow, column);
    paint(pixelsOfRow, x1, x2, fillColor);
    // Each run pushes a stretch onwards over all its columns, even past the picture's edge, and every
    // stretch names painted pixels: so the kept ones cover the region.
    pushRange(&rangeStack, {x1, x2, row - 1, row});
    pushRange(&rangeStack, {x1, x2, row + 1, row});
    while (!checkStack(rangeStack)) {
        const ccRange range = popRange(&rangeStack);
        if (keepStretches) keepRange(&rangeStack, range);
        if (range.y >= 0 && range.y < size.height) examine(range);
    }
}

void ScanlineFill::examine(const ccRange& range) {
    std::uint8_t* const row = pixelRow(range.y);
    const int onwards = 2 * range.y - range.paintedY;
    int x = firstMatch(row, range.x1, range.x2);
    if (x > range.x2) return;
    int x1 = x == range.x1 ? runStart(row, x) : x;
    while (true) {
        const int x2 = runEnd(row, x);
        paint(row, x1, x2, fillColor);
        pushRange(&rangeStack, {x1, x2, onwards, range.y});
        // Back on the painted row, only where the run reaches past the stretch and past the pixel at
        // either end of it, which does not match, is anything left to look at.
        if (x1 < range.x1 - 1) pushRange(&rangeStack, {x1, range.x1 - 2, range.paintedY, range.y});
        if (x2 > range.x2 + 1) pushRange(&rangeStack, {range.x2 + 2, x2, range.paintedY, range.y});
        // The pixel after a run does not match.
        x = firstMatch(row, x2 + 2, range.x2);
        if (x > range.x2) return;
        x1 = x;
    }
}

int ScanlineFill::firstMatch(const std::uint8_t* row, int x, int last) const {
    while (x + kBlock - 1 <= last && !anyMatches(row, x, targetColor)) x += kBlock;
    while (x <= last && !checkPixel(pixelOf(row, x), targetColor)) ++x;
    return x;
}

int ScanlineFill::runStart(const std::uint8_t* row, int x) const {
    // Narrow runs end at once, before a block is read.
    if (x == 0 || !checkPixel(pixelOf(row, x - 1), targetColor)) return x;
    --x;
    while (x >= kBlock && allMatch(row, x - kBlock, targetColor)) x -= kBlock;
    while (x > 0 && checkPixel(pixelOf(row, x - 1), targetColor)) --x;
    return x;
}

int ScanlineFill::runEnd(const std::uint8_t* row, int x) const {
    const int last = size.width - 1;
    if (x == last || !checkPixel(pixelOf(row, x + 1), targetColor)) return x;
    ++x;
    while (x + kBlock <= last && allMatch(row, x + 1, targetColor)) x += kBlock;
    while (x < last && checkPixel(pixelOf(row, x + 1), targetColor)) ++x;
    return x;
}

}  // namespace vantoria
