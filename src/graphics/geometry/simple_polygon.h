#pragma once

#include "engine/core/rect.h"
#include "engine/geometry/triangulate.h"

#include <optional>
#include <span>
#include <vector>

namespace dz {

/// A triangle list in the layout of saved vehicles: corners are not shared, and `indices` count from 1.
struct IndexedTriangles {
    std::vector<Vec2> vertices;
    std::vector<int> indices;
};

/// An outline without holes, tidied when it is made: repeated points and straight corners are dropped, and it runs
/// clockwise on the screen. One that is too short or crosses itself is still made, but is not legal.
class SimplePolygon {
public:
    explicit SimplePolygon(std::span<const Vec2> points);

    const geometry::Ring& vertices() const { return vertices_; }
    /// The vertices backwards.
    geometry::Ring totable_reverse() const { return {vertices_.rbegin(), vertices_.rend()}; }

    bool isLegal() const { return !hasTooFewPoints() && !crossesItself_; }
    bool hasTooFewPoints() const { return vertices_.size() < 3; }
    bool crossesItself() const { return crossesItself_; }

    double area() const { return geometry::signedArea(vertices_); }
    /// Empty unless it is legal.
    std::optional<Vec2> centroid() const;
    Rect bounds() const;
    bool contains(Vec2 point) const { return geometry::contains(vertices_, point); }

    /// Clockwise triangles, each with an area; none for too few points. Throws when the outline crosses itself.
    std::vector<geometry::Triangle> triangulate() const;
    IndexedTriangles triangulateToIndices() const;

private:
    geometry::Ring vertices_;
    bool crossesItself_ = false;
};

}  // namespace dz
