#pragma once

#include "engine/core/vec2.h"

#include <cmath>

namespace dz::polygon {

namespace detail {
/// The most that rounding can move the computed product, as a share of the sum of its two terms' sizes.
inline constexpr double CROSS_ERROR_BOUND = (3 + 16 * 0x1p-53) * 0x1p-53;
double exactCrossNearZero(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
}  // namespace detail

/// The cross product (b - a) x (d - c), positive when d - c turns counter-clockwise from b - a, with its sign exact
/// for all points that the operations take. Where rounding cannot change the sign it is the product as computed;
/// where it could, such as for a point on a line or within a few units of the last place of one, it is worked out
/// again without loss, and only its sign is sure to be the product's. Every decision of the sweep about sides, turns
/// and parallels rests on it, so that the sweep never judges one pair of segments two ways.
inline double exactCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double left = (b.x - a.x) * (d.y - c.y), right = (b.y - a.y) * (d.x - c.x);
    const double product = left - right;
    if (std::abs(product) > detail::CROSS_ERROR_BOUND * (std::abs(left) + std::abs(right))) return product;
    return detail::exactCrossNearZero(a, b, c, d);
}

}  // namespace dz::polygon
