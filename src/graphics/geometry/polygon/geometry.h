#pragma once

#include "engine/core/vec2.h"
#include "graphics/geometry/polygon/exact_cross.h"

#include <variant>
#include <vector>

/// Nested polygon geometries for the boolean operations and the offsetter. A ring is a list of points; any other
/// geometry is a list of geometries: a polygon is a list of rings (its outer boundary first), a multipolygon a list of
/// polygons, to any depth. Orientation words here take y as growing upward, the way the operations reason; on the
/// y-down screen every turn is mirrored.
namespace dz::polygon {

using Ring = std::vector<Vec2>;

struct Geometry;
using Geometries = std::vector<Geometry>;

struct Geometry {
    /// An empty geometry is an empty list.
    std::variant<Geometries, Ring> value;

    Geometry() = default;
    Geometry(Ring ring) : value(std::move(ring)) {}
    Geometry(Geometries list) : value(std::move(list)) {}

    bool isRing() const { return std::holds_alternative<Ring>(value); }
    const Ring& ring() const { return std::get<Ring>(value); }
    Ring& ring() { return std::get<Ring>(value); }
    const Geometries& list() const { return std::get<Geometries>(value); }
    Geometries& list() { return std::get<Geometries>(value); }

    /// Whether it has no elements: no points, or no geometries.
    bool empty() const;
    /// Its elements as a list of geometries: a bare ring comes back as a list holding that ring.
    Geometries asList() const;

    bool operator==(const Geometry&) const = default;
};

/// Twice the signed area of the triangle: positive when p0, p1, p2 turn counter-clockwise. Its sign is exact (see
/// `exactCross`).
inline double signedArea(Vec2 p0, Vec2 p1, Vec2 p2) {
    return exactCross(p2, p0, p2, p1);
}

/// Exactly the same point.
inline bool equals(Vec2 p, Vec2 q) {
    return p.y == q.y && p.x == q.x;
}

/// Farther out than this, the products that decide on which side of a line a point lies could overflow.
constexpr double MAX_COORDINATE = 1e64;

/// Whether the operations can work with the point: finite, and no farther out than `MAX_COORDINATE`. They leave out
/// the points that are not.
inline bool usable(Vec2 p) {
    return p.x >= -MAX_COORDINATE && p.x <= MAX_COORDINATE && p.y >= -MAX_COORDINATE && p.y <= MAX_COORDINATE;
}

/// Whether the geometry is missing or has no elements.
bool isEmpty(const Geometry* geometry);

/// Orients every ring in place and returns the geometry: the first ring of every list clockwise (a signed sum of 0 or
/// less), the rings after it counter-clockwise, as holes. A bare ring counts as an outer ring.
Geometry& orientRings(Geometry& geometry, int depth = 0, bool isHole = false);

/// The elements of the first geometry followed by those of the second, as a new list.
Geometry concat(const Geometry& first, const Geometry& second);

/// The ring with its first point repeated at its end, unless it ends there already.
Ring closed(Ring ring);

}  // namespace dz::polygon
