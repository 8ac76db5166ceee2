/*
 * Turns the Box2D fixtures around the liquid into flat walls, one for each particle and convex
 * piece within its reach. The search narrows in three stages: a world query around all the
 * particles, a spatial hash lookup around each piece, then the exact distance to its nearest face.
 * Box2D is asked in metres, while the geometry here and the resulting walls are in content units.
 * The hash must hold the same particles in the same order, because its indices are used on the
 * span.
 */
#include "engine/particles/liquid_walls.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <limits>
#include <unordered_set>

#include "engine/physics/internal/units.h"
#include "engine/physics/internal/world.h"

namespace dz {
namespace {

/// A convex piece of a fixture in content units: a point with a radius, a segment or a polygon.
struct Convex {
    // One corner is a circle's centre, two are a segment, and more are a polygon.
    std::vector<Vec2> corners;
    double radius = 0;
};

struct Face {
    Vec2 normal;
    /// Negative inside the shape.
    double distance = 0;
};

Convex pieceOf(const b2Fixture& fixture, int child) {
    Convex piece;
    const auto add = [&](b2Vec2 local) { piece.corners.push_back(toUnits(fixture.GetBody()->GetWorldPoint(local))); };
    const b2Shape& shape = *fixture.GetShape();
    if (shape.m_type == b2Shape::e_circle) {
        add(static_cast<const b2CircleShape&>(shape).m_p);
        piece.radius = toUnits(shape.m_radius);
    } else if (shape.m_type == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        std::for_each_n(polygon.m_vertices, polygon.m_count, add);
    } else if (shape.m_type == b2Shape::e_chain) {
        // Edge number `child` of a chain joins that vertex to the next. A closed chain repeats its
        // first vertex at the end, so no wrapping is needed.
        std::for_each_n(static_cast<const b2ChainShape&>(shape).m_vertices + child, 2, add);
    } else {
        add(static_cast<const b2EdgeShape&>(shape).m_vertex1);
        add(static_cast<const b2EdgeShape&>(shape).m_vertex2);
    }
    return piece;
}

// Finds the closest point on the outline and the direction in which the shape should be left. A
// point 2 deep inside a polygon gives -2 with the normal of the nearest edge; a point 3 away from
// a corner gives 3 with a normal straight from that corner. For a circle of radius 10, a point 4
// from the centre gives -6.
Face nearestFace(const Convex& piece, Vec2 point) {
    const std::size_t count = piece.corners.size();
    Vec2 away{std::numeric_limits<double>::infinity(), 0}, outward{0, -1};
    bool isInside = count > 2;
    // A segment has one edge, not one there and one back.
    for (std::size_t i = 0; i < (count == 2 ? 1 : count); ++i) {
        const Vec2 edge = piece.corners[(i + 1) % count] - piece.corners[i], toPoint = point - piece.corners[i];
        // A single corner makes an edge of length 0, which must not be divided by.
        const double along = count == 1 ? 0 : std::clamp(toPoint.dot(edge) / edge.lengthSquared(), 0.0, 1.0);
        if (const Vec2 gap = toPoint - edge * along; gap.lengthSquared() < away.lengthSquared()) {
            away = gap;
            if (count > 1) outward = -edge.perpendicular();
        }
        isInside &= edge.cross(toPoint) > 0;
    }
    const double distance = away.length();
    // At distance 0 there is no direction to normalize, so the edge's normal is used. On a
    // circle's very centre that is the initial one, straight up.
    if (isInside || distance == 0) return {outward.normalized(), -distance - piece.radius};
    return {away / distance, distance - piece.radius};
}

// Box2D's own rule: a shared group other than 0 decides alone, positive for yes and negative for
// no. Otherwise each side's mask must accept the other's category.
bool admits(const CollisionFilter& filter, const b2Filter& other) {
    if (filter.groupIndex != 0 && filter.groupIndex == other.groupIndex) return filter.groupIndex > 0;
    return (filter.maskBits & other.categoryBits) && (filter.categoryBits & other.maskBits);
}

std::vector<b2Fixture*> solidFixturesIn(const Rect& box) {
    struct Collector : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            // A chain is reported once for each of its edges.
            if (!fixture->IsSensor() && seen.insert(fixture).second) fixtures.push_back(fixture);
            // Returning false would end the query at this fixture.
            return true;
        }
        std::unordered_set<b2Fixture*> seen;
        std::vector<b2Fixture*> fixtures;
    } collector;
    physics().world().native().QueryAABB(&collector, {toMetres(box.topLeft()), toMetres(box.bottomRight())});
    return std::move(collector.fixtures);
}

}  // namespace

void findLiquidWalls(std::span<const LiquidParticle> particles, const SpatialHash& hash, LiquidReach reach,
                     const CollisionFilter& filter, std::vector<LiquidWall>& walls) {
    walls.clear();
    if (particles.empty()) return;
    Rect spread = Rect::at(particles.front().position);
    double farthest = 0;
    for (const LiquidParticle& particle : particles) {
        spread = spread.including(particle.position);
        // The fastest particle sets the margin for the coarse searches; each particle is held to
        // its own reach later.
        farthest = std::max(farthest, reach.of(particle));
    }

    std::vector<int> near;
    for (b2Fixture* fixture : solidFixturesIn(spread.grown(farthest))) {
        DisplayObject& object = bodyOf(*fixture).object();
        const bool isAdmitted = admits(filter, fixture->GetFilterData());
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const b2AABB& aabb = fixture->GetAABB(child);
            const Rect box = Rect::at(toUnits(aabb.lowerBound)).including(toUnits(aabb.upperBound)).grown(farthest);
            if (!box.overlaps(spread)) continue;
            // The intersection confines the lookup to where particles are, however long the ground
            // is.
            hash.findInBox(box.intersected(spread), near);
            if (near.empty()) continue;

            const Convex piece = pieceOf(*fixture, child);
            for (const int index : near) {
                const LiquidParticle& particle = particles[index];
                // A fixture that the filter refuses is still a wall for particles without the
                // flag, so it cannot be skipped as a whole.
                if (particle.flags.fixtureContactFilter && !isAdmitted) continue;
                const Face face = nearestFace(piece, particle.position);
                if (face.distance > reach.of(particle)) continue;
                // Taken at the particle's own position, so that a turning body's spin counts too.
                const b2Vec2 velocity =
                    fixture->GetBody()->GetLinearVelocityFromWorldPoint(toMetres(particle.position));
                // With the normal (0, -1), a particle at y = 95 that is 5 away gets the offset -95
                // - 5 = -100, which is the face at y = 100.
                walls.push_back({index, face.normal, face.normal.dot(particle.position) - face.distance,
                                 toUnits(velocity), &object});
            }
        }
    }
}

}  // namespace dz
