#include "graphics/geometry/polygon/segment_intersection.h"

#include "graphics/geometry/polygon/exact_cross.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dz::polygon {
namespace {

/// Of squared sines: below it, two directions count as parallel.
constexpr double PARALLEL = 1e-9;

/// A segment of no length meets the other one where it lies on it.
SegmentIntersection pointOn(Vec2 point, Vec2 a, Vec2 b) {
    if (point == a || point == b) return {1, {point}};
    const Vec2 along = b - a, to = point - a;
    if (along.cross(to) != 0) return {};
    const double s = along.dot(to);
    return s > 0 && s < along.dot(along) ? SegmentIntersection{1, {point}} : SegmentIntersection{};
}

bool before(Vec2 a, Vec2 b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

}  // namespace

double Homogeneous::side(Vec2 a, Vec2 b) const {
    const Vec2 along = b - a;
    const double left = along.x * (y - a.y * w), right = along.y * (x - a.x * w);
    const double turn = left - right;
    // A plain point near the line is judged again without loss.
    if (w == 1 && !(std::abs(turn) > detail::CROSS_ERROR_BOUND * (std::abs(left) + std::abs(right)))) {
        return detail::exactCrossNearZero(a, b, a, {x, y});
    }
    return w < 0 ? -turn : turn;
}

Homogeneous line_crossing(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2, Vec2& rounded) {
    if (before(p2, p1)) std::swap(p1, p2);
    if (before(q2, q1)) std::swap(q1, q2);
    if (before(q1, p1) || (q1 == p1 && before(q2, p2))) {
        std::swap(p1, q1);
        std::swap(p2, q2);
    }
    // One division for each coordinate, of a numerator and a denominator that are exact for inputs of moderate
    // precision: the crossing is then correctly rounded, and lines that meet at one point give that same point, pair
    // by pair.
    const Vec2 u = p2 - p1, w = q2 - q1;
    const double along = (q1 - p1).cross(w), across = u.cross(w);
    const Homogeneous crossing{p1.x * across + u.x * along, p1.y * across + u.y * along, across};
    rounded = {crossing.x / across, crossing.y / across};
    if (u.x == 0) rounded.x = p1.x;
    if (w.x == 0) rounded.x = q1.x;
    if (u.y == 0) rounded.y = p1.y;
    if (w.y == 0) rounded.y = q1.y;
    return crossing;
}

SegmentIntersection overlap_on_line(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const Vec2 u = p2 - p1;
    const double uu = u.dot(u);
    const double sa = u.dot(q1 - p1) / uu, sb = sa + u.dot(q2 - q1) / uu;
    const double smin = std::min(sa, sb), smax = std::max(sa, sb);
    if (smin > 1 || smax < 0) return {};
    if (smin == 1) return {1, {p2}};
    if (smax == 0) return {1, {p1}};
    const Vec2 qMin = sa < sb ? q1 : q2, qMax = sa < sb ? q2 : q1;
    return {2, {smin > 0 ? qMin : p1, smax < 1 ? qMax : p2}};
}

SegmentIntersection segment_intersection(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const Vec2 u = p2 - p1, w = q2 - q1, e = q1 - p1;
    const double k = u.cross(w), uu = u.dot(u), ww = w.dot(w);
    if (uu == 0 || ww == 0) return pointOn(uu == 0 ? p1 : q1, uu == 0 ? q1 : p1, uu == 0 ? q2 : p2);
    if (k * k > PARALLEL * uu * ww) {
        const double s = e.cross(w) / k;
        if (s < 0 || s > 1) return {};
        const double t = e.cross(u) / k;
        if (t < 0 || t > 1) return {};
        // Rounding would otherwise move a touching corner off itself.
        if (s == 0 || s == 1) return {1, {s == 0 ? p1 : p2}};
        if (t == 0 || t == 1) return {1, {t == 0 ? q1 : q2}};
        SegmentIntersection crossing{1};
        line_crossing(p1, p2, q1, q2, crossing.points[0]);
        return crossing;
    }
    if (e.cross(u) * e.cross(u) > PARALLEL * uu * e.dot(e)) return {};
    return overlap_on_line(p1, p2, q1, q2);
}

}  // namespace dz::polygon
