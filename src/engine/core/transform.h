#pragma once

#include <optional>

#include "engine/core/rect.h"

namespace dz {

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns, then moves.
    static Transform from(Vec2 position, double degrees, Vec2 scale) {
        if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
        const auto [sin, cos] = sinCosDegrees(degrees);
        return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
    }

    /// Takes the unit square to the box.
    static constexpr Transform onto(const Rect& box) { return {box.width(), 0, 0, box.height(), box.xMin, box.yMin}; }

    constexpr bool operator==(const Transform&) const = default;
    /// How much longer things become, averaged over both axes.
    double meanScale() const { return std::sqrt(std::abs(a * d - b * c)); }
    /// Whether it neither turns nor shears.
    constexpr bool isUpright() const { return b == 0 && c == 0; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The rectangle's corners in the order of `Rect::corners`, each as `apply` maps it, sharing what they have in
    /// common.
    constexpr std::array<Vec2, 4> applyToCorners(const Rect& r) const {
        const double ax0 = a * r.xMin, ax1 = a * r.xMax, bx0 = b * r.xMin, bx1 = b * r.xMax;
        const double cy0 = c * r.yMin, cy1 = c * r.yMax, dy0 = d * r.yMin, dy1 = d * r.yMax;
        return {{{ax0 + cy0 + tx, bx0 + dy0 + ty},
                 {ax1 + cy0 + tx, bx1 + dy0 + ty},
                 {ax1 + cy1 + tx, bx1 + dy1 + ty},
                 {ax0 + cy1 + tx, bx0 + dy1 + ty}}};
    }

    /// The upright box around the mapped one.
    Rect apply(const Rect& r) const {
        const Vec2 size{std::abs(a) * r.width() + std::abs(c) * r.height(),
                        std::abs(b) * r.width() + std::abs(d) * r.height()};
        return Rect::around(apply(r.center()), size);
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Empty when a scale is 0.
    constexpr std::optional<Transform> inverse() const {
        const double det = a * d - b * c;
        if (det == 0) return std::nullopt;
        return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace dz
