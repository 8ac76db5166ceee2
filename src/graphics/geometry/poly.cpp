/*
 * Answers geometric questions about an outline that is tied to a display object. Stage points are
 * brought into the target's coordinates for hit tests, while comparisons between two outlines go
 * through stage coordinates, since their targets may differ. For physics and meshes the tidied
 * polygon is cut into triangles, which are then moved into the space of the object that will use
 * them.
 */
#include "graphics/geometry/poly.h"

#include "config/layout.h"
#include "engine/display/display_object.h"
#include "foundation/math/lines.h"
#include "graphics/geometry/clipping.h"

#include <algorithm>
#include <array>

namespace dz {
namespace {

using geometry::Triangle;

/// Turns each triangle round and moves its corners.
std::vector<Triangle> reversed(std::vector<Triangle> triangles, auto move) {
    // Swapping the first and last corner reverses the winding. The new triangle is complete before
    // it is assigned, so no corner is read after being overwritten.
    for (Triangle& corners : triangles) corners = {move(corners[2]), move(corners[1]), move(corners[0])};
    return triangles;
}

// Each fixture starts as a copy of `material`, whose own shape is then replaced by the triangle.
std::vector<Fixture> toFixtures(const std::vector<Triangle>& triangles, const Fixture& material) {
    std::vector<Fixture> fixtures;
    for (const Triangle& corners : triangles)
        fixtures.emplace_back(material).shape = FixturePolygon{{corners.begin(), corners.end()}};
    return fixtures;
}

}  // namespace

// polygon_ is built from the member, not the parameter, which has been moved from by then. This
// relies on vertices_ being declared before polygon_.
Poly::Poly(geometry::Ring vertices, Target target, std::optional<Vec2> wh, std::string filePath)
    : vertices_(std::move(vertices)),
      polygon_(vertices_),
      target_(std::move(target)),
      wh_(wh),
      filePath_(std::move(filePath)) {}

TouchArea Poly::createExtraTouchArea(const Poly& poly, Target target, double distance) {
    constexpr double TOLERANCE = 20;
    TouchArea area{{poly}};
    // Simplified first, so that small wiggles do not each get a band. An edge 100 long with a
    // distance of 10 then adds a 100 by 10 rectangle.
    const geometry::Ring corners = geometry::simplify(poly.getPolygonVertices(), TOLERANCE);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        const Vec2 offset = (to - from).perpendicular().normalized() * distance;
        Poly band({from, from + offset, to + offset, to}, target);
        if (band.polygon().isLegal()) area.arrays.push_back(std::move(band));
    }
    return area;
}

// Only vertices are tested, so where this outline is concave an edge of `other` may still leave
// it. The scale applies in `other`'s own coordinates, before its target places it.
bool Poly::containsPolygon(const Poly& other, double scale) const {
    return std::ranges::all_of(other.getPolygonVertices(),
                               [&](Vec2 vertex) { return contains(other.toContent(vertex * scale)); });
}

bool Poly::containsByPolygons(std::span<const Poly> others, double scale) const {
    const size_t covered = std::ranges::count_if(getPolygonVertices(), [&](Vec2 vertex) {
        const Vec2 point = toContent(vertex * scale);
        return std::ranges::any_of(others, [point](const Poly& other) { return other.contains(point); });
    });
    // Whole numbers keep the limit exact: of 20 vertices, 18 are too few (180 > 180 fails) and 19
    // are enough. No vertices give false.
    return covered * 10 > getPolygonVertices().size() * 9;
}

std::optional<Poly::Crossing> Poly::findIntersection(Vec2 from, Vec2 to) const {
    const Vec2 start = toLocal(from);
    const Vec2 end = toLocal(to);
    const geometry::Ring& ring = getPolygonVertices();
    const int count = int(ring.size());
    for (int i = 0; i < count; ++i) {
        // Adding count keeps the remainder from going negative: for i = 0 it gives the last
        // vertex. The hit returned is the first in ring order, not the nearest to `from`.
        const int previous = (i + count - 1) % count;
        if (const auto point = dz::findIntersection(start, end, ring[previous], ring[i]))
            return Crossing{*point, previous, i};
    }
    return std::nullopt;
}

std::optional<Vec2> Poly::detectIntersect(Vec2 from, Vec2 to) const {
    const auto crossing = findIntersection(from, to);
    return crossing ? std::optional(crossing->point) : std::nullopt;
}

bool Poly::intersectWith(const Poly& other, double tolerance) const {
    const auto inContent = [](const Poly& poly) {
        geometry::Ring ring = poly.getPolygonVertices();
        for (Vec2& point : ring) point = poly.toContent(point);
        return ring;
    };
    const auto perimeter = [](const geometry::Ring& ring) {
        double length = 0;
        for (size_t i = 0; i < ring.size(); ++i) length += (ring[(i + 1) % ring.size()] - ring[i]).length();
        return length;
    };
    double area = 0, edges = 0;
    for (const geometry::Polygon& shared :
         clipping::intersect(clipping::unite(std::array{inContent(*this)}), inContent(other))) {
        area += geometry::area(shared);
        edges += perimeter(shared.outer);
        for (const geometry::Ring& hole : shared.holes) edges += perimeter(hole);
    }
    // For a long strip this comes close to its width: 100 by 0.5 gives 2 * 50 / 201, about 0.5,
    // which is a mere touch at tolerance 1, while 10 by 10 gives 5. With nothing shared, the first
    // test prevents a division by zero.
    return edges > 0 && 2 * area / edges > tolerance;
}

std::vector<Triangle> Poly::toTriangles(const DisplayObject& space) const {
    return reversed(triangulate(), [&](Vec2 corner) { return space.contentToLocal(toContent(corner)); });
}

std::vector<Fixture> Poly::toTriangles(const DisplayObject& space, const Fixture& material) const {
    return toFixtures(toTriangles(space), material);
}

std::vector<Triangle> Poly::toTriangles2(const DisplayObject& space) const {
    // Rotation and scale are ignored, and both positions must be measured in the same parent. A
    // target at (30,40) and a space at (10,10) move corner (1,2) to (21,32).
    const Vec2 shift = (target_ ? target_->position() : Vec2{}) - space.position();
    return reversed(triangulate(), [shift](Vec2 corner) { return corner + shift; });
}

std::vector<Fixture> Poly::toTriangles2(const DisplayObject& space, const Fixture& material) const {
    return toFixtures(toTriangles2(space), material);
}

IndexedTriangles Poly::convertToMesh(std::vector<Vec2>* uvs) const {
    IndexedTriangles mesh = polygon_.triangulateToIndices();
    if (!uvs) return mesh;
    const Rect screen = layout().SCREEN_BOUNDS;
    // One entry is added per mesh vertex, in the same order, so `uvs` should come in empty if the
    // mesh's indices are to fit it too.
    for (const Vec2 vertex : mesh.vertices) uvs->push_back((vertex - screen.topLeft()) / screen.size());
    return mesh;
}

Vec2 Poly::toLocal(Vec2 point) const {
    return target_ ? target_->contentToLocal(point) : point;
}
Vec2 Poly::toContent(Vec2 point) const {
    return target_ ? target_->localToContent(point) : point;
}

// Each outline converts the stage point through its own target, so the parts may hang on different
// objects.
bool TouchArea::contains(Vec2 point) const {
    return std::ranges::any_of(arrays, [point](const Poly& poly) { return poly.contains(point); });
}

}  // namespace dz
