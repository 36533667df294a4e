/*
 * Does the geometry that needs trigonometry, a division or a look at several corners. Rotations
 * count clockwise in degrees, signedAngle counter-clockwise in radians.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

double signedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2{} || to == Vec2{}) return 0;
    // Cross product over dot product; the lengths cancel, so neither vector need be normalised.
    // From (1, 0) to (0, 1) it is atan2(1, 0), a quarter turn.
    const double angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    return std::abs(angle) < std::numeric_limits<float>::epsilon() ? 0 : angle;
}

// Rectangles that do not meet give a min beyond max, which empty() reports.
Rect Rect::intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::rotation(double degreesClockwise) {
    if (degreesClockwise == 0) return {};
    const double radians = degreesClockwise / kDegreesPerRadian;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // At 90 degrees (0, 1) goes to (c, d) = (1, 0): up turns to the right.
    return {.a = cosine, .b = -sine, .c = sine, .d = cosine};
}

std::optional<Vec2> Affine::unapply(Vec2 p) const {
    const double determinant = a * d - b * c;
    if (determinant == 0) return std::nullopt;
    const Vec2 q = p - Vec2{tx, ty};
    return Vec2{(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
}

Rect Affine::bounds(const Rect& rect) const {
    // Rotation can bring any corner to the edge, so all four are mapped.
    const Vec2 p = apply(rect.min);
    const Vec2 q = apply(rect.max);
    const Vec2 r = apply({rect.min.x, rect.max.y});
    const Vec2 s = apply({rect.max.x, rect.min.y});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right, top}};
}

}  // namespace engine
