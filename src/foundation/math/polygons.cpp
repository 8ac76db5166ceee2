/*
 * Measures, tests, cuts and resamples polygons given as lists of points. Most functions treat the
 * list as a ring, reaching neighbours through before and after, while polygonLineIntersection and
 * linearInterpolation treat it as an open path. Clipping passes the polygon through keepRightOf
 * once for each clip edge. Results are new lists, and the input is left as it was.
 */
#include "foundation/math/polygons.h"

#include <algorithm>

#include "engine/core/error.h"
#include "foundation/math/angles.h"
#include "foundation/math/lines.h"

namespace dz {
namespace {

// Both neighbours wrap round, so the closing edge needs no special case. The polygon must not be
// empty.
Vec2 before(std::span<const Vec2> polygon, std::size_t index) {
    return index == 0 ? polygon.back() : polygon[index - 1];
}

Vec2 after(std::span<const Vec2> polygon, std::size_t index) {
    return polygon[(index + 1) % polygon.size()];
}

std::vector<Vec2> keepRightOf(const PathLine& edge, std::span<const Vec2> polygon) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PathLine side{before(polygon, i), polygon[i]};
        const double from = getSideValue(side.a, edge.a, edge.b), to = getSideValue(side.b, edge.a, edge.b);
        // The cut goes in before the side's end, which keeps the points in order. Side values of 3
        // and -1 put it at t = 3 / 4. As exactly one of the two is positive, the divisor cannot be
        // zero.
        if ((from > 0) != (to > 0)) kept.push_back(side.point(from / (from - to)));
        if (to > 0) kept.push_back(side.b);
    }
    return kept;
}

}  // namespace

Vec2 midPoint(std::span<const Vec2> points) {
    Vec2 sum;
    for (const Vec2 point : points) sum += point;
    // Needs at least one point, since the sum is divided by their number.
    return sum / static_cast<double>(points.size());
}

Rect getBoundingCentroid(std::span<const Vec2> points) {
    // Starts at the first point, so that the box covers nothing but the points.
    Rect box = points.empty() ? Rect() : Rect::at(points.front());
    for (const Vec2 point : points) box = box.including(point);
    return box;
}

std::vector<Vec2> centrePolygon(std::span<const Vec2> points, std::optional<Vec2> center) {
    const Vec2 origin = center.value_or(getBoundingCentroid(points).center());
    std::vector<Vec2> moved;
    for (const Vec2 point : points) moved.push_back(point - origin);
    return moved;
}

double polygonArea(std::span<const Vec2> polygon) {
    return std::abs(geometry::signedArea(polygon));
}

PolygonAreas polygonAreas(std::span<const std::vector<Vec2>> polygons) {
    PolygonAreas areas;
    // emplace_back returns the stored area, which is added to the sum in the same step.
    for (const auto& polygon : polygons) areas.sum += areas.each.emplace_back(polygonArea(polygon));
    return areas;
}

// The ray goes left, where that of geometry::contains goes right: the two differ for a point on an edge.
bool isPointInPolygon(std::span<const Vec2> polygon, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = before(polygon, i);
        // An end level with the point counts as not above it, so a corner at that height is not
        // counted twice when the outline passes through it. Level edges are skipped too, which
        // keeps the division below from dividing by zero.
        if ((a.y < point.y) == (b.y < point.y)) continue;
        if (a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) isInside = !isInside;
    }
    return isInside;
}

std::optional<std::size_t> isPointInPolygons(std::span<const std::vector<Vec2>> polygons, Vec2 point) {
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (isPointInPolygon(polygons[i], point)) return i;
    }
    return std::nullopt;
}

bool isPolygonClockwise(std::span<const Vec2> polygon) {
    return geometry::signedArea(polygon) > 0;
}

bool isClockwise(std::span<const Vec2> points) {
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        sum += (points[i].x - points[i - 1].x) * (points[i].y + points[i - 1].y);
    }
    return sum > 0;
}

bool isPointConcave(Vec2 previous, Vec2 point, Vec2 next) {
    return angleOf(point, previous, next) >= 0;
}

std::optional<bool> isPolygonConcave(std::span<const Vec2> polygon) {
    if (polygon.size() < 3) return std::nullopt;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // One corner that fails settles the answer, so true means that every corner passes
        // isPointConcave.
        if (!isPointConcave(before(polygon, i), polygon[i], after(polygon, i))) return false;
    }
    return true;
}

std::vector<EdgeCrossing> polygonLineIntersection(std::span<const Vec2> points, Vec2 a, Vec2 b, bool nearestFirst) {
    std::vector<EdgeCrossing> crossings;
    // Writing i + 1 on the left avoids the wrap-around of size() - 1 for an empty list. No edge
    // joins the last point to the first, and the stored index is that of the edge's first point.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (const auto point = segmentsIntersection(a, b, points[i], points[i + 1])) crossings.push_back({*point, i});
    }
    if (nearestFirst) {
        // Stable, so crossings at equal distance, such as a corner found on both of its edges,
        // stay in path order.
        std::ranges::stable_sort(crossings, {}, [a](const EdgeCrossing& found) { return a.distanceTo(found.point); });
    }
    return crossings;
}

std::vector<Vec2> getPolygonIntersection(std::span<const Vec2> subject, std::span<const Vec2> clip) {
    std::vector<Vec2> result(subject.begin(), subject.end());
    // Each pass cuts what the last one left. Keeping the right side of every edge gives the
    // overlap only if clip is convex and runs clockwise on the screen. An empty clip returns the
    // subject whole.
    for (std::size_t i = 0; i < clip.size(); ++i) result = keepRightOf({before(clip, i), clip[i]}, result);
    return result;
}

std::vector<Vec2> dedupePoints(std::span<const Vec2> points, double minDistance) {
    std::vector<Vec2> kept;
    for (const Vec2 point : points) {
        // Measured from the last point kept, not the last one seen: at 0, 0.6 and 1.2 with a
        // minimum of 1, the middle one goes and the third stays.
        if (kept.empty() || point.distanceTo(kept.back()) > minDistance) kept.push_back(point);
    }
    if (!kept.empty() && kept.back().distanceTo(kept.front()) <= minDistance) kept.pop_back();
    return kept;
}

std::vector<Vec2> zoomPolygon(std::span<const Vec2> polygon, double distance) {
    std::vector<Vec2> moved;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 in = (polygon[i] - before(polygon, i)).normalized();
        const Vec2 out = (after(polygon, i) - polygon[i]).normalized();
        // Moves both edges at the corner by the distance and takes their new meeting point. In a
        // clockwise square with a corner at (4, 0), in is (1, 0) and out is (0, 1), so a distance
        // of 1 gives (3, 1), which is inwards. Neighbours are read from the original polygon,
        // never from moved corners.
        moved.push_back(polygon[i] + (out - in) * (distance / in.cross(out)));
    }
    return moved;
}

std::vector<Vec2> linearInterpolation(std::span<const Vec2> points, double spacing) {
    // With a spacing of zero or less, t would never advance towards 1.
    require(spacing > 0, "points cannot be spaced {} apart", spacing);
    std::vector<Vec2> samples;
    for (std::size_t i = 0; i < points.size(); ++i) {
        samples.push_back(points[i]);
        if (i + 1 == points.size()) break;
        const PathLine piece{points[i], points[i + 1]};
        const double step = spacing / piece.length();
        // Spacing starts afresh at each given point: a piece of length 10 with spacing 4 is
        // sampled at t 0.4 and 0.8. A piece without length makes the step infinite and adds
        // nothing, and a step that rounds to 0 is kept from looping forever.
        for (double t = step; t < 1 && step > 0; t += step) samples.push_back(piece.point(t));
    }
    return samples;
}

}  // namespace dz
