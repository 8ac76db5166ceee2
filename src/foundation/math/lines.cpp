/*
 * Finds feet, reflections and crossings on straight lines. Most of it rests on the parameter t of
 * PathLine: projecting gives the t of a foot, and twoLinesIntersection gives the t of a crossing
 * on both lines. The three segment tests share that solver and differ in how they treat parallel
 * input and the ends.
 */
#include "foundation/math/lines.h"

#include <limits>

#include "foundation/math/angles.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

constexpr double TOLERANCE = 1e-8;

bool isWithin(Vec2 point, const PathLine& segment) {
    return segment.bounds().grown(TOLERANCE).contains(point);
}

bool areParallel(Vec2 first, Vec2 second) {
    // Upright directions are settled first, because the slopes below divide by x.
    const bool isFirstUpright = equalToZero(first.x, TOLERANCE), isSecondUpright = equalToZero(second.x, TOLERANCE);
    if (isFirstUpright || isSecondUpright) return isFirstUpright && isSecondUpright;
    return equalToZero(first.y / first.x - second.y / second.x, TOLERANCE);
}

}  // namespace

PathLine PathLine::offset(double distance) const {
    const Vec2 shift = direction().normalized().perpendicular() * distance;
    return {a + shift, b + shift};
}

PathLine::Hit PathLine::hit(Vec2 target) const {
    // A piece without length would make project divide by zero, so its only point is taken
    // directly.
    const double t = a == b ? 0 : clamp(project(target), 0, 1);
    return {(point(t) - target).lengthSquared(), point(t), t};
}

double judgePointSide(Vec2 point, Vec2 a, Vec2 b) {
    // floor keeps even a slight negative below zero: -0.3 gives -1, while 0.3 gives 0.
    return std::floor(getSideValue(point, b, a));
}

double angleBetweenLines(const PathLine& first, const PathLine& second) {
    // The difference is not folded: directions of 170 and -170 give 340.
    return angleOf(first.b, first.a) - angleOf(second.b, second.a);
}

Vec2 extrudeToLen(Vec2 a, Vec2 b, double length, std::optional<double> maximum) {
    const double distance = a.distanceTo(b);
    // Coinciding points give no direction to go in.
    if (distance == 0) return a;
    // With a length of 2 and a maximum of 5, a distance of 8 becomes 5, so t is 0.625; a distance
    // of 3 stays, and b is returned exactly.
    const double wanted = maximum ? clamp(distance, length, *maximum) : length;
    return wanted == distance ? b : lerp(a, b, wanted / distance);
}

Vec2 getClosestPoint(Vec2 a, Vec2 b, Vec2 point, bool clampToSegment) {
    const PathLine line{a, b};
    return clampToSegment ? line.hit(point).point : line.point(line.project(point));
}

Projection projectPointLine(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 foot = getClosestPoint(a, b, point, false);
    return {foot, isWithin(foot, {a, b})};
}

Vec2 reflectPointAcrossLine(const PathLine& line, Vec2 point) {
    // The foot lies midway between the point and its image.
    return line.point(line.project(point)) * 2 - point;
}

std::optional<Bounce> bouncePointAgainstLine(const PathLine& wall, Vec2 point, Vec2 velocity) {
    // The step is treated as a segment. From (0, -2) with velocity (0, 3) and a wall along y = 0,
    // contact is at (0, 0), the mirrored end at (0, -1) and the rebound at (0, -2).
    const std::optional<Vec2> contact = segmentsIntersection(point, point + velocity, wall.a, wall.b);
    if (!contact) return std::nullopt;
    const Vec2 mirrored = reflectPointAcrossLine(wall, point + velocity);
    return Bounce{mirrored, extrudeToLen(*contact, mirrored, point.distanceTo(*contact))};
}

std::pair<double, double> twoLinesIntersection(const PathLine& first, const PathLine& second) {
    constexpr double NOWHERE = std::numeric_limits<double>::infinity();
    const double determinant = first.direction().cross(second.direction());
    if (determinant == 0) return {NOWHERE, NOWHERE};
    const Vec2 gap = second.a - first.a;
    // For (0, 0) to (4, 0) and (1, -1) to (1, 1) the determinant is 8 and the results are 2 / 8 =
    // 0.25 and 4 / 8 = 0.5.
    return {gap.cross(second.direction()) / determinant, gap.cross(first.direction()) / determinant};
}

std::optional<Vec2> segmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const auto [t, u] = twoLinesIntersection({p1, p2}, {p3, p4});
    // The infinite values for parallel lines fail this range test, so they need no case of their
    // own.
    if (clamp3(t, 0, 1) && clamp3(u, 0, 1)) return lerp(p1, p2, t);
    return std::nullopt;
}

std::optional<Vec2> detectIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // Must come before the crossing is computed, which would otherwise use an infinite t.
    if (areParallel(p2 - p1, p4 - p3)) return std::nullopt;
    const Vec2 crossing = lerp(p1, p2, twoLinesIntersection({p1, p2}, {p3, p4}).first);
    if (isWithin(crossing, {p1, p2}) && isWithin(crossing, {p3, p4})) return crossing;
    return std::nullopt;
}

std::optional<Vec2> findIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // A positive product means both ends lie strictly on one side of the other line. Zero passes,
    // so touching counts.
    if (getSideValue(p1, p3, p4) * getSideValue(p2, p3, p4) > 0) return std::nullopt;
    if (getSideValue(p3, p1, p2) * getSideValue(p4, p1, p2) > 0) return std::nullopt;
    const double t = twoLinesIntersection({p1, p2}, {p3, p4}).first;
    if (std::isfinite(t)) return lerp(p1, p2, t);
    // Parallel segments on separate lines were turned away above, so what arrives here lies in one
    // line or has no length.
    for (const Vec2 end : {p3, p4}) {
        if (isWithin(end, {p1, p2})) return end;
    }
    return std::nullopt;
}

}  // namespace dz
