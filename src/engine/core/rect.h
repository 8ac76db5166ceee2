/*
 * Box arithmetic on plain values: the functions build a new Rect and leave their operands as they
 * were. Edges are neither sorted nor checked, so a box may be inverted, with xMin above xMax, and
 * callers have to expect that from intersected and from grown. A point is treated as a box of zero
 * size, which lets including and enclosing rest on united.
 */
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/vec2.h"

namespace dz {

/// An upright box, given by its edges.
struct Rect {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Rect around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2, center.y + size.y / 2};
    }
    static constexpr Rect at(Vec2 topLeft, Vec2 size = {}) {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }
    /// All zeros when there are no points.
    static constexpr Rect enclosing(std::span<const Vec2> points) {
        // Starts from the first point rather than from zeros, because united only widens: the
        // single point (5, 5) would otherwise give a box reaching back to (0, 0).
        Rect box = at(points.empty() ? Vec2{} : points.front());
        for (const Vec2 point : points) box = box.including(point);
        return box;
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr Vec2 topLeft() const { return {xMin, yMin}; }
    constexpr Vec2 bottomRight() const { return {xMax, yMax}; }
    /// Clockwise from the top left.
    constexpr std::array<Vec2, 4> corners() const { return {{{xMin, yMin}, {xMax, yMin}, {xMax, yMax}, {xMin, yMax}}}; }

    /// Edges count as inside, here and in `overlaps`.
    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr bool overlaps(const Rect& r) const {
        return xMin <= r.xMax && r.xMin <= xMax && yMin <= r.yMax && r.yMin <= yMax;
    }

    constexpr Rect united(const Rect& r) const {
        return {std::min(xMin, r.xMin), std::min(yMin, r.yMin), std::max(xMax, r.xMax), std::max(yMax, r.yMax)};
    }
    constexpr Rect including(Vec2 p) const { return united(at(p)); }
    /// Has a negative width or height when the two do not overlap.
    constexpr Rect intersected(const Rect& r) const {
        // On one axis, 0..10 and 15..20 give 15..10, a width of -5.
        return {std::max(xMin, r.xMin), std::max(yMin, r.yMin), std::min(xMax, r.xMax), std::min(yMax, r.yMax)};
    }
    constexpr Rect translated(Vec2 d) const { return {xMin + d.x, yMin + d.y, xMax + d.x, yMax + d.y}; }
    // A negative margin shrinks the box, and can invert it: a width of 10 grown by -6 becomes -2.
    constexpr Rect grown(double margin) const { return {xMin - margin, yMin - margin, xMax + margin, yMax + margin}; }
};

}  // namespace dz
