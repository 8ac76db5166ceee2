#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/core/rect.h"

namespace dz {

inline double lengthOf(Vec2 a, Vec2 b) {
    return a.distanceTo(b);
}

/// For vectors in space, as x, y and z. That of two in the plane is `Vec2::cross`.
constexpr std::array<double, 3> crossProduct(std::array<double, 3> a, std::array<double, 3> b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

/// The straight piece from `a` to `b`. Its parameter t runs from 0 at `a` to 1 at `b`.
struct PathLine {
    Vec2 a;
    Vec2 b;

    struct Hit {
        double distanceSquared;
        Vec2 point;
        double t;
    };

    constexpr Vec2 direction() const { return b - a; }
    double length() const { return a.distanceTo(b); }
    constexpr Vec2 point(double t) const { return lerp(a, b, t); }
    constexpr Rect bounds() const { return Rect::at(a).including(b); }
    constexpr std::pair<PathLine, PathLine> split(double t) const { return {{a, point(t)}, {point(t), b}}; }

    /// The control points of the same piece as a Bezier curve.
    constexpr std::array<Vec2, 3> toQuadratic() const { return {a, point(0.5), b}; }
    constexpr std::array<Vec2, 4> toCubic() const { return {a, point(1.0 / 3), point(2.0 / 3), b}; }

    /// Moved to its right, as seen on the screen.
    PathLine offset(double distance) const;
    /// The nearest point of the piece.
    Hit hit(Vec2 target) const;
    /// The t of the foot of `target` on the endless line.
    constexpr double project(Vec2 target) const { return (target - a).dot(direction()) / direction().lengthSquared(); }
};

/// Positive when `point` lies to the right of the way from `a` to `b` as seen on the screen, 0 on the line.
constexpr double getSideValue(Vec2 point, Vec2 a, Vec2 b) {
    return (b - a).cross(point - a);
}
constexpr bool isOnRight(Vec2 a, Vec2 b, Vec2 point) {
    return getSideValue(point, a, b) > 0;
}
/// A whole number that is negative when `point`, `a` and `b` run clockwise on the screen.
double judgePointSide(Vec2 point, Vec2 a, Vec2 b);

/// The difference of two directions, in -360..360 degrees.
double angleBetweenLines(const PathLine& first, const PathLine& second);

/// The point on the way from `a` towards `b` whose distance from `a` is `length`, or, given a maximum, is that of `b`
/// kept between the two.
Vec2 extrudeToLen(Vec2 a, Vec2 b, double length, std::optional<double> maximum = {});

Vec2 getClosestPoint(Vec2 a, Vec2 b, Vec2 point, bool clampToSegment = true);

struct Projection {
    Vec2 point;
    bool isOnSegment;
};
Projection projectPointLine(Vec2 point, Vec2 a, Vec2 b);

Vec2 reflectPointAcrossLine(const PathLine& line, Vec2 point);

struct Bounce {
    Vec2 position;  ///< The next position, mirrored in the wall.
    Vec2 rebound;   ///< As far along the way out as the start was from the wall.
};
/// Empty when one step of `velocity` does not reach the wall.
std::optional<Bounce> bouncePointAgainstLine(const PathLine& wall, Vec2 point, Vec2 velocity);

/// The t on each of two endless lines where they cross; infinite for parallel ones.
std::pair<double, double> twoLinesIntersection(const PathLine& first, const PathLine& second);

// Where the segments p1 p2 and p3 p4 meet, end points included. The three differ on parallel segments only.

/// Parallel segments never meet.
std::optional<Vec2> segmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Nor do nearly parallel ones; and the ends are given a hair of tolerance.
std::optional<Vec2> detectIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Segments in one line meet at p3, or else at p4, if that lies on the first.
std::optional<Vec2> findIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

}  // namespace dz
