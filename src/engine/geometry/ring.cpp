/*
 * Measures, tests and thins closed outlines given as plain lists of points, without keeping any
 * state. Area and crossing both rest on the sign of `turn`, so they share one sense of clockwise.
 * Where the closing edge from the last point to the first counts, indices wrap round with a
 * modulo.
 */
#include "engine/geometry/ring.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dz::geometry {
namespace {

// Zero is on neither side. Comparing signs instead of multiplying keeps tiny values from
// underflowing to zero.
bool oppositeSigns(double a, double b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const double span = along.lengthSquared();
    // The clamp makes a point beyond an end measure to that end: for (7,4) and the segment (0,0)
    // to (4,0), t is 28 / 16, cut to 1, and the distance is 5. A segment without length counts as
    // its first point.
    const double t = span > 0 ? std::clamp(along.dot(point - from) / span, 0.0, 1.0) : 0.0;
    return point.distanceTo(from + along * t);
}

size_t farthestFrom(std::span<const Vec2> ring, Vec2 origin) {
    return std::ranges::max_element(ring, {}, [origin](Vec2 point) { return point.distanceTo(origin); }) - ring.begin();
}

}  // namespace

bool segmentsCross(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    return oppositeSigns(turn(a1, a2, b1), turn(a1, a2, b2)) && oppositeSigns(turn(b1, b2, a1), turn(b1, b2, a2));
}

double signedArea(std::span<const Vec2> ring) {
    double doubled = 0;
    // Adds up a fan of triangles from the first point; fewer than three points give 0. The square
    // (0,0), (2,0), (2,2), (0,2) gives 4 + 4, halved to 4.
    for (size_t i = 2; i < ring.size(); ++i) doubled += turn(ring[0], ring[i - 1], ring[i]);
    return doubled / 2;
}

double area(const Polygon& polygon) {
    // Absolute values make the direction of the rings irrelevant. Holes are subtracted whole,
    // without clipping them to the outer ring or to each other.
    double total = std::abs(signedArea(polygon.outer));
    for (const Ring& hole : polygon.holes) total -= std::abs(signedArea(hole));
    return total;
}

bool contains(std::span<const Vec2> ring, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        // An end that lies on the ray counts as below it, so a corner is crossed once or not at all.
        if ((a.y < point.y) == (b.y < point.y)) continue;
        // The ends lie on different sides of the ray, so b.y - a.y is not zero. For the edge (0,0)
        // to (4,4) and the point (1,2), the crossing is at x = 2, right of the point, and flips
        // the result.
        if (a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) > point.x) inside = !inside;
    }
    return inside;
}

bool contains(const Polygon& polygon, Vec2 point) {
    return contains(polygon.outer, point) &&
           std::ranges::none_of(polygon.holes, [point](const Ring& hole) { return contains(hole, point); });
}

bool crossesItself(std::span<const Vec2> ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        // Starting at i + 2 skips the next edge and keeps ring[i + 1] in range. The last edge is
        // still compared with the first, but their shared point gives a zero turn, which is no
        // crossing.
        for (size_t j = i + 2; j < ring.size(); ++j) {
            if (segmentsCross(ring[i], ring[i + 1], ring[j], ring[(j + 1) % ring.size()])) return true;
        }
    }
    return false;
}

Ring simplify(std::span<const Vec2> ring, double tolerance) {
    const size_t count = ring.size();
    if (count <= 3) return {ring.begin(), ring.end()};

    // Cut the ring at two points that lie far apart: those are corners whatever the tolerance.
    const size_t one = farthestFrom(ring, ring[0]);
    const size_t other = farthestFrom(ring, ring[one]);
    const auto [low, high] = std::minmax(one, other);
    std::vector<bool> kept(count);
    kept[low] = kept[high] = true;

    // The second stretch runs past the end of the list and wraps by modulo: with 8 points cut at 1
    // and 5, the stretches are 1 to 5 and 5 to 9, where 9 is point 1 again.
    std::vector<std::pair<size_t, size_t>> stretches{{low, high}, {high, low + count}};
    while (!stretches.empty()) {
        const auto [from, to] = stretches.back();
        stretches.pop_back();
        size_t worst = from;
        double worstError = tolerance;
        for (size_t i = from + 1; i < to; ++i) {
            const double error = distanceToSegment(ring[i % count], ring[from % count], ring[to % count]);
            if (error <= worstError) continue;
            worst = i;
            worstError = error;
        }
        // No point strays beyond the tolerance, so the stretch becomes one straight edge.
        // Otherwise `worst` lies strictly between the ends, both halves are shorter, and the loop
        // comes to an end.
        if (worst == from) continue;
        kept[worst % count] = true;
        stretches.emplace_back(from, worst);
        stretches.emplace_back(worst, to);
    }

    Ring result;
    for (size_t i = 0; i < count; ++i) {
        if (kept[i]) result.push_back(ring[i]);
    }
    return result;
}

std::vector<Vec2> fromFlat(std::span<const double> coordinates) {
    std::vector<Vec2> points;
    points.reserve(coordinates.size() / 2);
    // Written as i + 1 < size, because size() - 1 would wrap to a huge number for an empty list.
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) points.push_back({coordinates[i], coordinates[i + 1]});
    return points;
}

std::vector<double> toFlat(std::span<const Vec2> points) {
    std::vector<double> coordinates;
    coordinates.reserve(points.size() * 2);
    for (const Vec2 point : points) {
        coordinates.push_back(point.x);
        coordinates.push_back(point.y);
    }
    return coordinates;
}

}  // namespace dz::geometry
