/*
 * Lays out finished assets in grids on a tinted backdrop and writes each grid as a PNG. Numbered
 * files are read as a series until a number is missing. Pictures and pages pair each fill with its
 * outline and give two sheets, one untouched and one painted region by region; the other series go
 * straight onto a single sheet.
 */
#include "picture/ContactSheets.h"

#include "picture/LineArt.h"
#include "picture/Regions.h"

#include <algorithm>
#include <array>
#include <random>

namespace art {
namespace {

using Path = std::filesystem::path;

// Not white, so that clear space and white paint can be told apart.
constexpr Pixel kBackdrop{0xdd, 0xe6, 0xee, 255};
constexpr int kGap = 8;
constexpr int kFirstCategory = 2;
constexpr int kLastCategory = 8;

// Assets named <prefix>1.png, <prefix>2.png and so on.
struct Series {
    const char* sheet;
    const char* prefix;
    int columns;
    double scale = 1;
    // Narrows the cells by `kSqueeze` on top of `scale`, and leaves their height alone.
    bool squeezed = false;
};

constexpr std::array kPlainSeries{
    Series{.sheet = "stickers", .prefix = "PA_sticker_", .columns = 5, .scale = 0.6},
    Series{.sheet = "line-stickers", .prefix = "PA_linesticker_", .columns = 5, .scale = 0.6},
    Series{.sheet = "patterns", .prefix = "PA_usepattern_", .columns = 5, .scale = 0.5},
    Series{.sheet = "pattern-thumbnails", .prefix = "PA_patternthumb_", .columns = 5, .squeezed = true},
    Series{.sheet = "page-thumbnails", .prefix = "PA_linepatternthumb_", .columns = 5, .squeezed = true},
    Series{.sheet = "fonts", .prefix = "PA_Labeltext_", .columns = 7, .squeezed = true},
    Series{.sheet = "line-fonts", .prefix = "PA_LineLabeltext_", .columns = 7, .squeezed = true},
};

std::vector<Bitmap> readSeries(const Path& prefix) {
    std::vector<Bitmap> series;
    for (int number = 1;; ++number) {
        const Path file = prefix.string() + std::to_string(number) + ".png";
        // The first gap ends the series: with files 1, 2 and 4 only two are read. If there is no
        // file 1, the result is empty.
        if (!exists(file)) return series;
        series.push_back(readPng(file));
    }
}

void writeSheet(const std::vector<Bitmap>& cells, int columns, double scaleX, double scaleY, Path file) {
    // An empty series leaves no file behind, and the next line but one needs a first cell.
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    // The first bitmap sets the size of every cell, and the others are drawn into the same box.
    const Box cell{kGap, kGap, cells[0].width * scaleX, cells[0].height * scaleY};
    // Steps are cut to whole pixels, so every cell starts on one.
    const int stepX = static_cast<int>(cell.width) + kGap;
    const int stepY = static_cast<int>(cell.height) + kGap;
    // Rows are rounded up: 11 cells in 4 columns take (11 + 3) / 4 = 3 rows. The extra gap closes
    // the right and bottom edges.
    Surface sheet({columns * stepX + kGap, (count + columns - 1) / columns * stepY + kGap});
    sheet.setColour(kBackdrop);
    cairo_paint(sheet.pen());
    for (int index = 0; const Bitmap& bitmap : cells) {
        const auto [row, column] = std::div(index++, columns);
        sheet.draw(bitmap, cell.moved(column * stepX, row * stepY));
    }
    writePng(sheet.toBitmap(), file += ".png");
}

Bitmap colouredAtRandom(Bitmap fill) {
    // The generator keeps its default seed, so the same regions get the same colours on every run
    // and two sheets can be compared.
    std::mt19937 random;
    // The remainder is 0 to 185, so a channel lies between 70 and 255 and paint stays lighter than
    // black lines.
    const auto channel = [&] { return static_cast<std::uint8_t>(70 + random() % 186); };
    // The regions are found once, before any is painted, so new colours do not affect the search.
    for (const Region& region : findRegions(fill))
        paint(fill, region, {channel(), channel(), channel(), 255});
    return fill;
}

Bitmap outlined(const Bitmap& fill, const Bitmap& outline, double lift) {
    Surface surface({fill.width, fill.height});
    surface.draw(fill, surface.bounds());
    // Rows count downwards, so a positive lift moves the outline up against the fill.
    surface.draw(outline, surface.bounds().moved(0, -lift));
    return surface.toBitmap();
}

void writeColouringSheets(const Path& fillPrefix, const Path& outlinePrefix, double lift, const Path& sheet) {
    constexpr int kColumns = 4;
    const std::vector<Bitmap> fills = readSeries(fillPrefix);
    const std::vector<Bitmap> outlines = readSeries(outlinePrefix);
    std::vector<Bitmap> blank;
    std::vector<Bitmap> coloured;
    // Fill and outline are matched by number, and whatever one series has beyond the other is left
    // out.
    for (std::size_t i = 0; i < std::min(fills.size(), outlines.size()); ++i) {
        blank.push_back(outlined(fills[i], outlines[i], lift));
        // The fill is passed by value, so painting leaves the original alone.
        coloured.push_back(outlined(colouredAtRandom(fills[i]), outlines[i], lift));
    }
    writeSheet(blank, kColumns, 1, 1, sheet.string() + "-blank");
    writeSheet(coloured, kColumns, 1, 1, sheet.string() + "-coloured");
}

}  // namespace

void writeContactSheets(const Path& assets, const Path& folder) {
    create_directories(folder);
    // Both ends are included. Category 2 gives pictures-2-blank.png and pictures-2-coloured.png.
    for (int category = kFirstCategory; category <= kLastCategory; ++category) {
        const std::string c = std::to_string(category);
        writeColouringSheets(assets / ("InnerItemSelect_" + c + '_'),
                             assets / ("InnerItemSelectdummy_" + c + '_'), kOutlineLift,
                             folder / ("pictures-" + c));
    }
    // Pages have their outline exactly over the fill, hence a lift of 0.
    writeColouringSheets(assets / "PA_lineusepattern_", assets / "PA_lineusepatterndummy_", 0,
                         folder / "pages");
    for (const Series& series : kPlainSeries) {
        writeSheet(readSeries(assets / series.prefix), series.columns,
                   series.scale * (series.squeezed ? kSqueeze : 1), series.scale, folder / series.sheet);
    }
}

}  // namespace art
