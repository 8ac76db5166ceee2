/*
 * Finds the outer boundary of a point set. Duplicates are dropped first, then a walk goes from one
 * boundary point to the next, the sign of a cross product choosing each step.
 */
#include "graphics/curves/convex_hull.h"

#include <algorithm>

namespace dz::convex_hull {
namespace {

// Negative when a, b, c turn clockwise on a y-down screen, zero when they lie on one line: (0,0),
// (1,0), (1,1) give -1.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - b.x) - (b.x - a.x) * (c.y - b.y);
}

}  // namespace

std::optional<std::vector<Vec2>> jarvis(const std::vector<Vec2>& given) {
    if (given.size() < 3) return std::nullopt;
    std::vector<Vec2> points;
    for (const Vec2& point : given) {
        if (std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
    }
    if (points.size() < 3) return std::nullopt;

    std::size_t leftmost = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < points[leftmost].x) leftmost = i;
    }
    std::vector<Vec2> hull;
    std::size_t p = leftmost;
    // Each hull point is taken once; started inside a hull edge, the walk closes on its first point instead.
    while (hull.size() <= points.size()) {
        // Any point but p will do as first candidate. In the scan p itself cannot win, as its turn
        // and distance are both 0.
        std::size_t q = (p + 1) % points.size();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double t = turn(points[p], points[i], points[q]);
            const bool farther = points[p].distanceTo(points[i]) > points[p].distanceTo(points[q]);
            if (t < 0 || (t == 0 && farther)) q = i;
        }
        if (!hull.empty() && points[q] == hull.front()) break;
        hull.push_back(points[q]);
        p = q;
        if (p == leftmost) break;
    }
    return hull;
}

}  // namespace dz::convex_hull
