#include "engine/physics/internal/shapes.h"

#include "engine/geometry/triangulate.h"
#include "engine/physics/internal/units.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// All in content units.
/// Points nearer than this are one. A little over Box2D's linear slop.
constexpr double WELD_DISTANCE = 0.9;
/// A polygon thinner than this, or a circle smaller, is left out.
constexpr double MIN_THICKNESS = 0.1;
/// Beyond this, single precision no longer tells welded points apart.
constexpr double MAX_REACH = 1e6;

bool isInReach(Vec2 point) {
    return std::abs(point.x) < MAX_REACH && std::abs(point.y) < MAX_REACH;
}

std::vector<Vec2> weld(std::span<const Vec2> points, bool isClosed) {
    std::vector<Vec2> kept;
    for (const Vec2 point : points) {
        if (isInReach(point) && (kept.empty() || point.distanceTo(kept.back()) > WELD_DISTANCE)) kept.push_back(point);
    }
    while (isClosed && kept.size() > 1 && kept.back().distanceTo(kept.front()) <= WELD_DISTANCE) kept.pop_back();
    return kept;
}

/// Whether every point lies strictly inside every edge of a clockwise ring.
bool isConvex(std::span<const Vec2> ring) {
    const size_t count = ring.size();
    for (size_t edge = 0; edge < count; ++edge) {
        for (size_t other = 2; other < count; ++other) {
            if (geometry::turn(ring[edge], ring[(edge + 1) % count], ring[(edge + other) % count]) <= 0) return false;
        }
    }
    return true;
}

bool isSliver(std::span<const Vec2> ring) {
    double perimeter = 0;
    for (size_t i = 0; i < ring.size(); ++i) perimeter += ring[i].distanceTo(ring[(i + 1) % ring.size()]);
    return geometry::signedArea(ring) <= MIN_THICKNESS * perimeter / 2;
}

struct ShapeBuilder {
    const Rect& objectBox;
    const std::function<void(const b2Shape&)>& take;

    void operator()(ObjectBox) const {
        (*this)(FixtureBox{objectBox.width() / 2, objectBox.height() / 2, objectBox.center()});
    }

    void operator()(const FixtureBox& box) const {
        // A hair-thin box is meant as a wall, so it is thickened rather than left out.
        const Vec2 half{std::max(std::abs(box.halfWidth), WELD_DISTANCE / 2),
                        std::max(std::abs(box.halfHeight), WELD_DISTANCE / 2)};
        if (box.halfWidth == 0 || box.halfHeight == 0) return;
        if (!isInReach(half) || !isInReach(box.center) || !std::isfinite(box.angle)) return;
        b2PolygonShape shape;
        shape.SetAsBox(toMetres(half.x), toMetres(half.y), toMetres(box.center), float(toRadians(box.angle)));
        take(shape);
    }

    void operator()(const FixtureCircle& circle) const {
        if (!(circle.radius >= MIN_THICKNESS && circle.radius < MAX_REACH) || !isInReach(circle.center)) return;
        b2CircleShape shape;
        shape.m_radius = toMetres(circle.radius);
        shape.m_p = toMetres(circle.center);
        take(shape);
    }

    void operator()(const FixturePolygon& polygon) const {
        std::vector<Vec2> ring = weld(polygon.points, true);
        if (geometry::signedArea(ring) < 0) std::ranges::reverse(ring);
        if (ring.size() <= b2_maxPolygonVertices && isConvex(ring)) return takeConvex(ring);
        for (const geometry::Triangle& triangle : geometry::triangulate(ring).triangles())
            takeConvex(weld(triangle, true));
    }

    /// Box2D's chains are one-sided, and its two-sided edges catch wheels at every seam. So each chain is laid twice,
    /// once in each direction.
    void operator()(const FixtureChain& chain) const {
        std::vector<b2Vec2> points;
        for (const Vec2 point : weld(chain.points, chain.isClosed)) points.push_back(toMetres(point));
        const int count = int(points.size());
        if (count < 2) return;
        for (int side = 0; side < 2; ++side) {
            b2ChainShape shape;
            if (chain.isClosed && count > 2) {
                shape.CreateLoop(points.data(), count);
            } else {
                // Ghost points that fold back make each end a solid tip.
                shape.CreateChain(points.data(), count, points[1], points[count - 2]);
            }
            take(shape);
            std::ranges::reverse(points);
        }
    }

    /// Fills the shape in directly: Box2D's own hull, in single precision, would abort on some sound input.
    void takeConvex(std::span<const Vec2> ring) const {
        if (ring.size() < 3 || isSliver(ring)) return;
        b2PolygonShape shape;
        shape.m_count = int(ring.size());
        Vec2 sum;
        for (size_t i = 0; i < ring.size(); ++i) {
            shape.m_vertices[i] = toMetres(ring[i]);
            shape.m_normals[i] = unscaled((ring[i] - ring[(i + 1) % ring.size()]).perpendicular().normalized());
            sum += ring[i];
        }
        shape.m_centroid = toMetres(sum / double(ring.size()));
        take(shape);
    }
};

}  // namespace

void buildShapes(const FixtureShape& shape, const Rect& objectBox, const std::function<void(const b2Shape&)>& take) {
    std::visit(ShapeBuilder{objectBox, take}, shape);
}

ShapeMass massOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle) {
        const double radius = shape.m_radius;
        const double area = PI * radius * radius;
        return {area, unscaled(static_cast<const b2CircleShape&>(shape).m_p), area * radius * radius / 2};
    }
    if (shape.GetType() != b2Shape::e_polygon) return {};

    // A fan of triangles about the first corner.
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    const Vec2 origin = unscaled(polygon.m_vertices[0]);
    double area = 0;
    double inertia = 0;
    Vec2 moment;
    for (int i = 2; i < polygon.m_count; ++i) {
        const Vec2 a = unscaled(polygon.m_vertices[i - 1]) - origin;
        const Vec2 b = unscaled(polygon.m_vertices[i]) - origin;
        const double slice = a.cross(b) / 2;
        area += slice;
        moment += (a + b) * (slice / 3);
        inertia += slice / 6 * (a.dot(a) + a.dot(b) + b.dot(b));
    }
    if (area <= 0) return {};
    const Vec2 center = moment / area;
    return {area, origin + center, inertia - area * center.lengthSquared()};
}

}  // namespace dz
