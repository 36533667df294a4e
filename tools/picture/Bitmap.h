// A picture in memory as a PNG file holds it: RGBA with straight alpha, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

struct Point {
    int x = 0, y = 0;
};

struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(indexOf({0, rows})) {}

    bool contains(Point p) const { return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height; }
    std::size_t indexOf(Point p) const { return static_cast<std::size_t>(std::ptrdiff_t{p.y} * width + p.x); }
    Pixel& operator[](Point p) { return pixels[indexOf(p)]; }
    Pixel operator[](Point p) const { return pixels[indexOf(p)]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

Bitmap readPng(const std::filesystem::path& file);
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace art
