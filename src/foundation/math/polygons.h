#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/geometry/ring.h"

// Plain lists of points. For union, difference and triangulation see graphics/.
namespace dz {

/// From x1, y1, x2, y2 ...; an odd last number is dropped.
inline std::vector<Vec2> tableToPoints(std::span<const double> coordinates) {
    return geometry::fromFlat(coordinates);
}
inline std::vector<double> pointsToTable(std::span<const Vec2> points) {
    return geometry::toFlat(points);
}

/// The average of the points.
Vec2 midPoint(std::span<const Vec2> points);
/// The box around the points, whose centre is their bounding centroid.
Rect getBoundingCentroid(std::span<const Vec2> points);
/// The points as seen from `center`, by default the centre of their box.
std::vector<Vec2> centrePolygon(std::span<const Vec2> points, std::optional<Vec2> center = {});

double polygonArea(std::span<const Vec2> polygon);

struct PolygonAreas {
    std::vector<double> each;
    double sum = 0;
};
PolygonAreas polygonAreas(std::span<const std::vector<Vec2>> polygons);

/// By the even-odd rule.
bool isPointInPolygon(std::span<const Vec2> polygon, Vec2 point);
/// The index of the first polygon that holds the point.
std::optional<std::size_t> isPointInPolygons(std::span<const std::vector<Vec2>> polygons, Vec2 point);

/// Clockwise as seen on the screen.
bool isPolygonClockwise(std::span<const Vec2> polygon);
/// Clockwise with y pointing up, judged without the closing edge.
bool isClockwise(std::span<const Vec2> points);
/// Whether the way through the three points goes straight or turns right on the screen.
bool isPointConcave(Vec2 previous, Vec2 point, Vec2 next);
/// Whether that holds at every corner; empty for fewer than three.
std::optional<bool> isPolygonConcave(std::span<const Vec2> polygon);

struct EdgeCrossing {
    Vec2 point;
    std::size_t lineIndex;  ///< Of the edge's first point.
};
/// Where the segment from `a` to `b` crosses a line through the points, which is not closed.
std::vector<EdgeCrossing> polygonLineIntersection(std::span<const Vec2> points, Vec2 a, Vec2 b,
                                                  bool nearestFirst = false);

/// The part of `subject` inside `clip`, which is convex and runs clockwise on the screen.
std::vector<Vec2> getPolygonIntersection(std::span<const Vec2> subject, std::span<const Vec2> clip);

/// Drops each point within `minDistance` of the one kept before it, and the last if it is that close to the first.
std::vector<Vec2> dedupePoints(std::span<const Vec2> points, double minDistance = 0);

/// Moves every edge to its right, which is inwards for a clockwise polygon. A straight corner becomes not finite.
std::vector<Vec2> zoomPolygon(std::span<const Vec2> polygon, double distance);

/// The points, with more put in every `spacing` along each piece between them.
std::vector<Vec2> linearInterpolation(std::span<const Vec2> points, double spacing);

}  // namespace dz
