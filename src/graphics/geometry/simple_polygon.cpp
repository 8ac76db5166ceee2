#include "graphics/geometry/simple_polygon.h"

#include "engine/core/error.h"
#include "foundation/log.h"
#include "foundation/math/polygons.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dz {
namespace {

constexpr double STRAIGHT = 1e-32;

geometry::Ring cornersOf(std::span<const Vec2> points) {
    // Equal neighbours are merged first: each would make the other look straight, and the corner would vanish.
    geometry::Ring distinct;
    std::ranges::unique_copy(points, std::back_inserter(distinct));
    if (distinct.size() > 1 && distinct.back() == distinct.front()) distinct.pop_back();

    geometry::Ring corners;
    const size_t count = distinct.size();
    for (size_t i = 0; i < count; ++i) {
        const double bend = geometry::turn(distinct[(i + count - 1) % count], distinct[i], distinct[(i + 1) % count]);
        if (std::abs(bend) > STRAIGHT) corners.push_back(distinct[i]);
    }
    return corners;
}

}  // namespace

SimplePolygon::SimplePolygon(std::span<const Vec2> points) : vertices_(cornersOf(points)) {
    if (area() < 0) std::ranges::reverse(vertices_);
    crossesItself_ = geometry::crossesItself(vertices_);
    if (hasTooFewPoints()) logger().debug("polygon has fewer than 3 corners");
    if (crossesItself_) logger().debug("polygon crosses itself");
}

std::optional<Vec2> SimplePolygon::centroid() const {
    if (!isLegal() || area() == 0) return std::nullopt;
    Vec2 moment;
    for (size_t i = 2; i < vertices_.size(); ++i) {
        const double slice = geometry::turn(vertices_[0], vertices_[i - 1], vertices_[i]) / 2;
        moment += (vertices_[0] + vertices_[i - 1] + vertices_[i]) * (slice / 3);
    }
    return moment / area();
}

Rect SimplePolygon::bounds() const {
    return getBoundingCentroid(vertices_);
}

std::vector<geometry::Triangle> SimplePolygon::triangulate() const {
    require(!crossesItself_, "Cannot triangulate polygon");
    if (vertices_.size() == 3 && area() > 0) return {{vertices_[0], vertices_[1], vertices_[2]}};
    return geometry::triangulate(vertices_).triangles();
}

IndexedTriangles SimplePolygon::triangulateToIndices() const {
    IndexedTriangles mesh;
    for (const geometry::Triangle& triangle : triangulate())
        mesh.vertices.insert(mesh.vertices.end(), triangle.begin(), triangle.end());
    mesh.indices.resize(mesh.vertices.size());
    std::iota(mesh.indices.begin(), mesh.indices.end(), 1);
    return mesh;
}

}  // namespace dz
