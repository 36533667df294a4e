// Eight-bit colours.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr bool operator==(const Color3B&) const = default;
};

/// Laid out as one RGBA8888 pixel.
struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color4B&) const = default;
    constexpr Color3B rgb() const { return {r, g, b}; }
};

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

constexpr Color4B withAlpha(Color3B colour, std::uint8_t alpha = 255) {
    return {colour.r, colour.g, colour.b, alpha};
}

// Adding 127 before the division rounds to the nearest step: 200 at alpha 128 gives 25727 / 255 =
// 100.
constexpr Color4B premultiplied(Color4B colour) {
    const auto weigh = [&](int channel) {
        return static_cast<std::uint8_t>((channel * colour.a + 127) / 255);
    };
    return {weigh(colour.r), weigh(colour.g), weigh(colour.b), colour.a};
}

constexpr Color4B unpremultiplied(Color4B colour) {
    // With alpha 0 the colour cannot be recovered, so the result is all zeros.
    if (colour.a == 0) return {};
    const auto restore = [&](int channel) {
        // A channel above alpha would come out past 255 and wrap in the cast, so it is capped.
        // Rounding is not undone: 100 at alpha 128 gives 25564 / 128 = 199, not the 200 that went
        // in.
        return static_cast<std::uint8_t>(channel >= colour.a ? 255
                                                             : (channel * 255 + colour.a / 2) / colour.a);
    };
    return {restore(colour.r), restore(colour.g), restore(colour.b), colour.a};
}

}  // namespace engine
