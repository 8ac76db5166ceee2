#pragma once

#include "engine/core/vec2.h"

#include <span>
#include <vector>

namespace dz::geometry {

/// A closed outline. The last point joins the first and is not repeated.
using Ring = std::vector<Vec2>;

/// One connected area: an outer ring and the holes that lie in it.
struct Polygon {
    Ring outer;
    std::vector<Ring> holes{};
};

/// Twice the signed area of the triangle: positive when a, b, c run clockwise on the y-down screen.
inline double turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether `point` lies in or on the clockwise triangle a, b, c.
inline bool inTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0;
}

/// Whether the ends of each segment lie strictly on opposite sides of the other. Touching is not crossing.
bool segmentsCross(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// Positive for a ring that runs clockwise on the screen.
double signedArea(std::span<const Vec2> ring);
/// The area that the outer ring covers, less the holes.
double area(const Polygon& polygon);

/// The even-odd test.
bool contains(std::span<const Vec2> ring, Vec2 point);
bool contains(const Polygon& polygon, Vec2 point);

bool crossesItself(std::span<const Vec2> ring);

/// Douglas-Peucker on a closed ring: keeps the points needed to stay within `tolerance` of it, in their order.
Ring simplify(std::span<const Vec2> ring, double tolerance);

/// Converts from and to the x1, y1, x2, y2... lists of files. A last x without its y is ignored.
std::vector<Vec2> fromFlat(std::span<const double> coordinates);
std::vector<double> toFlat(std::span<const Vec2> points);

}  // namespace dz::geometry
