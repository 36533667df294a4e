// Points, rectangles and transforms. All are double: scrolling content can be ten million units tall.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }

    constexpr double lengthSquared() const { return x * x + y * y; }
    double length() const { return std::sqrt(lengthSquared()); }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from * (1 - t) + to * t;
}

constexpr Vec2 midpoint(Vec2 a, Vec2 b) {
    return lerp(a, b, 0.5);
}

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

/// The counter-clockwise turn from one direction to another in radians; 0 if either is no direction.
double signedAngle(Vec2 from, Vec2 to);

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
    constexpr Vec2 inUnits() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    constexpr std::size_t area() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return midpoint(min, max); }
    constexpr bool empty() const { return !(min.x < max.x && min.y < max.y); }

    /// Edges count as inside, but a rectangle of no area contains nothing.
    constexpr bool contains(Vec2 p) const {
        return !empty() && min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    }

    Rect intersection(const Rect& other) const;
};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {.tx = by.x, .ty = by.y}; }
    static constexpr Affine scaling(Vec2 by) { return {.a = by.x, .d = by.y}; }
    static Affine rotation(double degreesClockwise);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The transform that applies `first`, then this.
    constexpr Affine operator*(const Affine& first) const {
        const Vec2 origin = apply({first.tx, first.ty});
        return {a * first.a + c * first.b,
                b * first.a + d * first.b,
                a * first.c + c * first.d,
                b * first.c + d * first.d,
                origin.x,
                origin.y};
    }

    /// The point that maps to `p`; none if the transform flattens the plane.
    std::optional<Vec2> unapply(Vec2 p) const;

    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
