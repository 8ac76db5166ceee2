/*
 * Builds a tidied outline from raw points and works out its centroid, bounds and triangles. The
 * constructor merges repeats, drops straight corners, settles the direction and then tests for
 * crossings; the other methods rely on that ring and on the stored flag. Triangles come two ways:
 * `triangulate` hands larger rings to `geometry::triangulate`, while `triangulateToIndices` clips
 * ears here, so the two may cut one outline differently.
 */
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
        // Each point is judged against its neighbours in the merged ring, not against the corners
        // kept so far: of (0,0), (1,0), (2,0), (2,2) only (1,0) goes.
        const double bend = geometry::turn(distinct[(i + count - 1) % count], distinct[i], distinct[(i + 1) % count]);
        if (std::abs(bend) > STRAIGHT) corners.push_back(distinct[i]);
    }
    return corners;
}

/// Ear clipping as the meshes of saved vehicles were made: the walk starts at the first vertex and goes forward
/// round the ring, and each ear gives its corners as previous, current, next. Concave vertices are noted once, at
/// the start, and stay noted until they are cut off.
std::vector<Vec2> clipEars(const geometry::Ring& vertices) {
    std::vector<Vec2> ring = vertices;
    const auto bend = [&ring](std::size_t i) {
        const std::size_t n = ring.size();
        const Vec2 previous = ring[(i + n - 1) % n], next = ring[(i + 1) % n];
        return (ring[i] - previous).cross(next - previous);
    };
    std::vector<bool> concave;
    for (std::size_t i = 0; i < ring.size(); ++i) concave.push_back(bend(i) < 0);

    std::vector<Vec2> corners;
    std::size_t i = 0;
    std::size_t misses = 0;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        const std::size_t before = (i + n - 1) % n, after = (i + 1) % n;
        // The bend is measured on the ring as it now stands, so a vertex noted as concave can
        // still become an ear.
        bool isEar = bend(i) >= 0;
        for (std::size_t k = 0; isEar && k < n; ++k) {
            if (concave[k] && k != before && k != i && k != after)
                isEar = !geometry::inTriangle(ring[k], ring[before], ring[i], ring[after]);
        }
        if (isEar) {
            corners.insert(corners.end(), {ring[before], ring[i], ring[after]});
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            concave.erase(concave.begin() + std::ptrdiff_t(i));
            // The erase moved the following vertex into slot `i`; past the end, the walk wraps to
            // the first.
            i %= ring.size();
            misses = 0;
        } else {
            // Gives up once more than a full round has passed without an ear.
            require(++misses <= n, "Cannot triangulate polygon");
            i = after;
        }
    }
    // The three vertices left are the last triangle: a square A B C D gives D A B, then B C D.
    corners.insert(corners.end(), ring.begin(), ring.end());
    return corners;
}

}  // namespace

SimplePolygon::SimplePolygon(std::span<const Vec2> points) : vertices_(cornersOf(points)) {
    // Reversing also changes which vertex is first, and so where ear clipping starts.
    if (area() < 0) std::ranges::reverse(vertices_);
    crossesItself_ = geometry::crossesItself(vertices_);
    if (hasTooFewPoints()) logger().debug("polygon has fewer than 3 corners");
    if (crossesItself_) logger().debug("polygon crosses itself");
}

std::optional<Vec2> SimplePolygon::centroid() const {
    if (!isLegal() || area() == 0) return std::nullopt;
    Vec2 moment;
    // Sums a fan of triangles from the first vertex, weighted by signed area, so that slices
    // outside a concave outline cancel out. A 2 by 2 square with a corner at the origin sums to
    // (4,4), which over its area of 4 gives (1,1).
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
    require(!crossesItself_, "Cannot triangulate polygon");
    IndexedTriangles mesh;
    if (vertices_.size() >= 3) mesh.vertices = clipEars(vertices_);
    mesh.indices.resize(mesh.vertices.size());
    std::iota(mesh.indices.begin(), mesh.indices.end(), 1);
    return mesh;
}

}  // namespace dz
