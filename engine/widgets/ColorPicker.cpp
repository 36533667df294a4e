/*
 * Keeps a colour as hue, saturation and brightness, and turns touches into changes of them. A
 * touch that lands picks the field or the bar and holds it until it ends; each move updates the
 * fractions, the knobs and the mixed colour, then calls back. The field's picture depends on the
 * hue, so it is repainted when drawn; the bar and knobs are painted once.
 */
#include "widgets/ColorPicker.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec2 kSize{170, 150};
constexpr Vec2 kCentreFromPosition{-53.5, -46};
constexpr Rect kField{{0, 0}, {132, 150}};
constexpr Rect kHueBar{{142, 0}, {170, 150}};
constexpr Vec2 kFieldKnobSize{18, 15};
constexpr Vec2 kHueKnobSize{34, 12};
constexpr double kCornerRadius = 7;
constexpr double kPixelsPerUnit = 2;

Color3B fromHsv(double hue, double saturation, double brightness) {
    // Each channel runs the same curve, shifted by its phase. At hue 0 the sectors are 5, 3 and 1,
    // the fades 0, 1 and 1, which at full saturation and brightness gives pure red. Sectors of 6
    // or more wrap round, so hue 1 is red again.
    const auto channel = [&](double phase) {
        const double sector = phase + hue * 6 - (phase + hue * 6 >= 6 ? 6 : 0);
        const double fade = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
        return static_cast<std::uint8_t>(std::lround(255 * brightness * (1 - saturation * fade)));
    };
    return {channel(5), channel(3), channel(1)};
}

double hueOf(Color3B colour) {
    const auto [low, high] = std::minmax({colour.r, colour.g, colour.b});
    // A grey has no hue, and its spread of 0 must not be divided by.
    if (low == high) return 0;
    const double spread = high - low;
    // Adding 6 keeps the hue from going negative: (255, 0, 51) gives -0.2, then 5.8, and so about
    // 0.97.
    if (high == colour.r) return std::fmod((colour.g - colour.b) / spread + 6, 6) / 6;
    if (high == colour.g) return ((colour.b - colour.r) / spread + 2) / 6;
    return ((colour.r - colour.g) / spread + 4) / 6;
}

/// Gives the sprite a rounded rectangle. `shade` is asked for each pixel, with the pixel's place as a
/// fraction of the size and its distance from the edge in units.
void paintRounded(Sprite& sprite, Vec2 size, const auto& shade) {
    const double radius = std::min(kCornerRadius, size.y / 2);
    Image image =
        Image::blank({static_cast<int>(size.x * kPixelsPerUnit), static_cast<int>(size.y * kPixelsPerUnit)});
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            // Samples pixel centres. Image rows run downwards while the fraction runs upwards,
            // hence the 1 minus.
            const Vec2 fraction{(x + 0.5) / image.size.width, 1 - (y + 0.5) / image.size.height};
            const Vec2 fromCentre = Vec2{std::abs(fraction.x - 0.5), std::abs(fraction.y - 0.5)} * size;
            // How far the point lies beyond the inner box where the corner arcs have their
            // centres. Inside that box both parts are negative and the depth stays at the radius;
            // elsewhere it falls to 0 at the edge.
            const Vec2 past = fromCentre - size * 0.5 + Vec2{radius, radius};
            const double depth = radius - Vec2{std::max(past.x, 0.0), std::max(past.y, 0.0)}.length();
            Color4B colour = shade(fraction, depth);
            // Fades the outermost half unit, one pixel at this density, to smooth the edge.
            colour.a = static_cast<std::uint8_t>(colour.a * std::clamp(depth * kPixelsPerUnit, 0.0, 1.0));
            image.set(x, y, colour);
        }
    }
    sprite.setTexture(Texture::fromImage(std::move(image)));
    sprite.setScale(1 / kPixelsPerUnit);
}

/// A white ring with a dark rim, which shows on any colour.
Color4B knobShade(Vec2 /*fraction*/, double depth) {
    // Dark up to 1 unit in and white from 1.5; the ring starts to fade at 3.3 and is gone at 3.8,
    // leaving a hole.
    const auto light = static_cast<std::uint8_t>(60 + 195 * std::clamp((depth - 1) * 2, 0.0, 1.0));
    return {light, light, light, static_cast<std::uint8_t>(255 * std::clamp((3.8 - depth) * 2, 0.0, 1.0))};
}

Vec2 fractionOf(const Rect& area, Vec2 point) {
    const Vec2 offset = point - area.min;
    // Clamped so that a drag beyond the edge stays at the nearest end.
    return {std::clamp(offset.x / area.size().x, 0.0, 1.0), std::clamp(offset.y / area.size().y, 0.0, 1.0)};
}

}  // namespace

ColorPicker::ColorPicker(Color3B initial)
    : picked(initial),
      hue(hueOf(initial)),
      field(addChild(std::make_shared<Sprite>())),
      hueBar(addChild(std::make_shared<Sprite>())),
      fieldKnob(addChild(std::make_shared<Sprite>())),
      hueKnob(addChild(std::make_shared<Sprite>())) {
    const auto [low, high] = std::minmax({initial.r, initial.g, initial.b});
    brightness = high / 255.0;
    saturation = high == 0 ? 0 : static_cast<double>(high - low) / high;

    setContentSize(kSize);
    // Puts the anchor at (138.5, 121) in the content, which is 53.5 right of and 46 above the
    // centre at (85, 75).
    setAnchor({0.5 - kCentreFromPosition.x / kSize.x, 0.5 - kCentreFromPosition.y / kSize.y});
    field.setPosition(kField.centre());
    hueBar.setPosition(kHueBar.centre());
    paintRounded(hueBar, kHueBar.size(), [](Vec2 at, double) { return withAlpha(fromHsv(at.y, 1, 1)); });
    paintRounded(fieldKnob, kFieldKnobSize, knobShade);
    paintRounded(hueKnob, kHueKnobSize, knobShade);
    placeKnobs();

    const auto letGo = [this](const Touch&) { held = nullptr; };
    listen().touch = {.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { drag(touch); },
                      .ended = letGo,
                      .cancelled = letGo,
                      .swallows = true};
}

bool ColorPicker::grab(const Touch& touch) {
    // While one touch is held, another is refused.
    if (held || !touchEnabled || !isShown() || !contentContains(touch.location)) return false;
    // Divides the gap between field and bar at x = 137, so a touch in it goes to the nearer one.
    held = toLocal(touch.location)->x < (kField.max.x + kHueBar.min.x) / 2 ? &field : &hueBar;
    drag(touch);
    return true;
}

void ColorPicker::drag(const Touch& touch) {
    const auto point = toLocal(touch.location);
    if (!point || !touchEnabled) return;
    if (held == &hueBar) {
        hue = fractionOf(kHueBar, *point).y;
    } else {
        saturation = fractionOf(kField, *point).x;
        brightness = fractionOf(kField, *point).y;
    }
    placeKnobs();
    // Mixed from the kept fractions and not read back from the colour, so dragging to black or
    // grey does not lose the hue.
    picked = fromHsv(hue, saturation, brightness);
    if (valueChanged) valueChanged();
}

void ColorPicker::draw(const Affine& /*toWorld*/) {
    // Not in `drag`: a fast mouse moves many times a frame.
    if (std::exchange(paintedHue, hue) == hue) return;
    paintRounded(field, kField.size(),
                 [this](Vec2 at, double) { return withAlpha(fromHsv(hue, at.x, at.y)); });
}

void ColorPicker::placeKnobs() {
    fieldKnob.setPosition(kField.min + kField.size() * Vec2{saturation, brightness});
    hueKnob.setPosition(kHueBar.min + kHueBar.size() * Vec2{0.5, hue});
}

}  // namespace engine
