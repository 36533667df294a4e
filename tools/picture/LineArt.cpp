#include "picture/LineArt.h"

#include "TextFile.h"
#include "picture/Regions.h"

#include <stdexcept>

namespace art {
namespace {

constexpr int kFillLineWidth = 3;
constexpr int kOutlineWidth = 6;

// The faintest edge of a line takes paint too: left clear, it would show as a pale dot.
constexpr int kPaintableWhiteness = 224;

// Where lines meet they trap specks of white, too small to tap and hidden by the outline anyway.
constexpr std::size_t kSmallestRegion = 16;

std::string strokeWidth(int width) {
    return "stroke-width=\"" + std::to_string(width) + '"';
}

int whiteness(Pixel pixel) {
    if (pixel.r != pixel.g || pixel.g != pixel.b) throw std::runtime_error("line art must have no colour");
    return (pixel.r * pixel.a + 127) / 255;
}

// The black that looks the same on white paper.
Pixel inkOf(Pixel pixel) {
    return {.a = static_cast<std::uint8_t>(pixel.a - whiteness(pixel))};
}

Bitmap inkOf(Bitmap drawing) {
    for (Pixel& pixel : drawing.pixels) pixel = inkOf(pixel);
    return drawing;
}

// What a finger from beyond the edge reaches without crossing the solid middle of a line.
std::vector<bool> outsideOf(const Bitmap& drawing) {
    std::vector<bool> outside(drawing.pixels.size());
    std::vector<Point> reached;
    const auto reach = [&](Point p) {
        if (!drawing.contains(p) || outside[drawing.indexOf(p)] || drawing[p].a == 255) return;
        outside[drawing.indexOf(p)] = true;
        reached.push_back(p);
    };
    for (int x = 0; x < drawing.width; ++x) {
        reach({x, 0});
        reach({x, drawing.height - 1});
    }
    for (int y = 0; y < drawing.height; ++y) {
        reach({0, y});
        reach({drawing.width - 1, y});
    }
    while (!reached.empty()) {
        const Point p = reached.back();
        reached.pop_back();
        for (const Point neighbour : neighboursOf(p)) reach(neighbour);
    }
    return outside;
}

// As it looks on white paper.
Pixel onWhite(Pixel pixel) {
    const auto level = static_cast<std::uint8_t>(whiteness(pixel) + 255 - pixel.a);
    return {level, level, level, 255};
}

}  // namespace

Svg withLineWidth(const std::filesystem::path& source, int width) {
    std::string text = readFile(source);
    const std::string drawn = strokeWidth(kFillLineWidth);
    const std::size_t at = text.find(drawn);
    if (at == std::string::npos || at != text.rfind(drawn)) {
        throw std::runtime_error(drawn + " must stand exactly once, on the root group");
    }
    return Svg(text.replace(at, drawn.size(), strokeWidth(width)));
}

Bitmap fillPicture(const std::filesystem::path& source, AssetSize size) {
    Bitmap picture = withLineWidth(source, kFillLineWidth).render(size);
    for (Pixel& pixel : picture.pixels)
        pixel = whiteness(pixel) >= kPaintableWhiteness ? kWhite : inkOf(pixel);
    for (const Region& region : findRegions(picture)) {
        if (region.size() < kSmallestRegion) paint(picture, region, kBlack);
    }
    return picture;
}

Bitmap pictureOutline(const std::filesystem::path& source, AssetSize size) {
    return inkOf(withLineWidth(source, kOutlineWidth).render(size, kOutlineLift / kOutlineScale));
}

Bitmap pageOutline(const std::filesystem::path& source, AssetSize size) {
    return inkOf(withLineWidth(source, kOutlineWidth).render(size));
}

Bitmap lineSticker(const std::filesystem::path& source, AssetSize size) {
    Bitmap sticker = plainPicture(source, size);
    const std::vector<bool> outside = outsideOf(sticker);
    for (std::size_t i = 0; i < sticker.pixels.size(); ++i) {
        Pixel& pixel = sticker.pixels[i];
        pixel = outside[i] ? inkOf(pixel) : onWhite(pixel);
    }
    return sticker;
}

}  // namespace art
