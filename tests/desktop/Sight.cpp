/*
 * Recognises a picture on the screen by comparing sample points. The constructor lays a grid over
 * the display, maps each point back into the picture and keeps the colours expected where the
 * picture is opaque; isOn() then compares them with a screenshot. Points have their origin at the
 * bottom left while image rows count from the top, so both colourAt() and the constructor turn y
 * round.
 */
#include "Sight.h"

#include <algorithm>

#include "VirtualDisplay.h"

namespace vantoria::testing {
namespace {

// One pixel in nine is compared. Of 1000 samples, 970 must match, each within 12 in every channel.
constexpr int kSampleSpacing = 3;
constexpr int kTolerance = 12;
constexpr double kLeastShare = 0.97;

/// Filters between the four nearest pixels as GL does. Nothing unless all four are opaque.
std::optional<Color3B> colourBetweenPixels(const Image& image, Vec2 at) {
    // Pixel centres lie at halves. For x = 10.2 the neighbours are pixels 9 and 10, weighted 0.3
    // and 0.7.
    const int left = static_cast<int>(std::floor(at.x - 0.5));
    const int top = static_cast<int>(std::floor(at.y - 0.5));
    if (left < 0 || top < 0 || left + 1 >= image.size.width || top + 1 >= image.size.height)
        return std::nullopt;

    double red = 0, green = 0, blue = 0;
    for (const int y : {top, top + 1}) {
        for (const int x : {left, left + 1}) {
            const Color4B pixel = image.at(x, y);
            if (pixel.a != 255) return std::nullopt;
            const double weight = (1 - std::abs(x + 0.5 - at.x)) * (1 - std::abs(y + 0.5 - at.y));
            red += weight * pixel.r;
            green += weight * pixel.g;
            blue += weight * pixel.b;
        }
    }
    return Color3B{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                   static_cast<std::uint8_t>(blue)};
}

bool areAlike(Color3B a, Color3B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kTolerance;
}

}  // namespace

std::vector<Vec2> pointsOf(Rect area) {
    std::vector<Vec2> points;
    // An area from 2 to 4 gives 2.5 and 3.5.
    for (double y = area.min.y + 0.5; y < area.max.y; ++y) {
        for (double x = area.min.x + 0.5; x < area.max.x; ++x) points.push_back({x, y});
    }
    return points;
}

Color3B colourAt(const Image& screen, Vec2 point) {
    // On a screen 768 high, y = 0.5 reads row 767, the lowest.
    return screen.at(static_cast<int>(point.x), screen.size.height - 1 - static_cast<int>(point.y)).rgb();
}

Sight::Sight(const std::filesystem::path& picture, Vec2 centre, Vec2 scale)
    : fileName(picture.filename()), middle(centre) {
    const std::optional<Image> image = readPng(VANTORIA_ASSETS_DIR / picture);
    if (!image) throw std::runtime_error("cannot read " + picture.string());

    for (int y = 0; y < kDisplaySize.height; y += kSampleSpacing) {
        for (int x = 0; x < kDisplaySize.width; x += kSampleSpacing) {
            const Vec2 point{x + 0.5, y + 0.5};
            // This undoes the scaling: at a scale of 0.8, a point 8 units right of the centre lies
            // 10 pixels right of the picture's middle.
            const Vec2 inPicture =
                image->size.inUnits() * 0.5 + (point - centre) * Vec2{1 / scale.x, -1 / scale.y};
            if (const auto colour = colourBetweenPixels(*image, inPicture))
                samples.push_back({point, *colour});
        }
    }
    // Without samples isOn() would hold for any screen, as 0 matches out of 0 are enough.
    if (samples.empty()) throw std::runtime_error("nothing of " + fileName + " can be seen");
}

// `covered` must leave some samples over, for the same reason.
Sight Sight::except(Rect covered) const {
    Sight rest = *this;
    std::erase_if(rest.samples, [&](const Sample& sample) { return covered.contains(sample.point); });
    return rest;
}

bool Sight::isOn(const Image& screen) const {
    const auto matches = std::ranges::count_if(samples, [&](const Sample& sample) {
        return areAlike(colourAt(screen, sample.point), sample.colour);
    });
    return static_cast<double>(matches) >= kLeastShare * static_cast<double>(samples.size());
}

}  // namespace vantoria::testing
