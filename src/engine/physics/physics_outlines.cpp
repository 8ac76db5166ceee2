/*
 * Strokes the outline of the physics world's fixtures over the picture. Drawing walks the list of
 * bodies and the fixtures of each, turns a shape into a line of points in content coordinates, and
 * colours it by the state of its body. The points are then drawn through a placement that cancels
 * this object's own position.
 */
#include "engine/physics/physics_outlines.h"

#include <box2d/box2d.h>

#include "engine/display/group.h"
#include "engine/physics/body.h"
#include "engine/physics/internal/units.h"
#include "engine/physics/internal/world.h"
#include "engine/physics/physics.h"
#include "engine/render/painter.h"

namespace dz {
namespace {

/// Colours by kind of body: as the world's own debug drawing has them.
constexpr Color STATIC{0.5, 0.9, 0.5, 1}, KINEMATIC{0.5, 0.5, 0.9, 1}, DYNAMIC{0.9, 0.7, 0.7, 1},
    ASLEEP{0.6, 0.6, 0.6, 1}, SENSOR{0.9, 0.9, 0.3, 1};
constexpr int CIRCLE_SEGMENTS = 24;

// The order matters: a sensor shows as one whatever its body is, and sleep is told apart only for
// dynamic bodies.
Color colorOf(const b2Body& body, const b2Fixture& fixture) {
    if (fixture.IsSensor()) return SENSOR;
    if (body.GetType() == b2_staticBody) return STATIC;
    if (body.GetType() == b2_kinematicBody) return KINEMATIC;
    return body.IsAwake() ? DYNAMIC : ASLEEP;
}

/// The fixture's outline in content coordinates: a body is posed in its object's parent.
std::vector<Vec2> outlineOf(b2Body& body, const b2Shape& shape, bool& isClosed) {
    const b2Transform& pose = body.GetTransform();
    const auto* owner = reinterpret_cast<const Body*>(body.GetUserData().pointer);
    // A body without an owner has no parent to place it, so its points are taken as content
    // coordinates already.
    const Group* space = owner ? owner->object().parent() : nullptr;
    std::vector<Vec2> points;
    const auto add = [&](b2Vec2 local) {
        // A point goes from the shape's frame to the world by the body's pose, from metres to
        // units, and last through the parent to the content.
        const b2Vec2 world = b2Mul(pose, local);
        const Vec2 point{toUnits(world.x), toUnits(world.y)};
        points.push_back(space ? space->localToContent(point) : point);
    };
    isClosed = true;
    switch (shape.GetType()) {
        case b2Shape::e_circle: {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
                const float angle = 2 * b2_pi * float(i) / CIRCLE_SEGMENTS;
                add(circle.m_p + circle.m_radius * b2Vec2(std::cos(angle), std::sin(angle)));
            }
            // A spoke shows how it turns.
            add(circle.m_p + b2Vec2(circle.m_radius, 0));
            add(circle.m_p);
            // The ring's points stop at 345 degrees, and the spoke's outer end, at 0 degrees,
            // closes it. A closed path would only run back along the spoke.
            isClosed = false;
            break;
        }
        case b2Shape::e_polygon: {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            for (int i = 0; i < polygon.m_count; ++i) add(polygon.m_vertices[i]);
            break;
        }
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            add(edge.m_vertex1);
            add(edge.m_vertex2);
            isClosed = false;
            break;
        }
        case b2Shape::e_chain: {
            const auto& chain = static_cast<const b2ChainShape&>(shape);
            // Box2D's looped chains repeat their first vertex at the end, so an open stroke still
            // closes them.
            for (int i = 0; i < chain.m_count; ++i) add(chain.m_vertices[i]);
            isClosed = false;
            break;
        }
        // This value only counts the shape types; the empty outline it gives is skipped by `draw`.
        case b2Shape::e_typeCount: break;
    }
    return points;
}

}  // namespace

void PhysicsOutlines::draw(Painter& painter, const Placement& placement) const {
    drawnShapes_ = 0;
    Paint paint;
    // The outlines are worked out in content coordinates, which this object's own are not, unless it lies unmoved on
    // the stage; they are drawn through the inverse of its placement in the content.
    const Transform fromContent = contentTransform().inverse().value_or(Transform{});
    // The right-hand transform applies first. With this object at x = 100, a content point at 150
    // becomes 50 in its own space, and the placement adds the 100 again. An object without an
    // inverse, such as one scaled to zero, falls back to the identity.
    const Placement inContent{placement.toPixels * fromContent, placement.alpha};
    for (b2Body* body = physics().world().native().GetBodyList(); body; body = body->GetNext()) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            bool isClosed = true;
            const std::vector<Vec2> outline = outlineOf(*body, *fixture->GetShape(), isClosed);
            if (outline.size() < 2) continue;
            paint.color = colorOf(*body, *fixture);
            painter.drawStroke(outline, isClosed, STROKE_WIDTH, paint, inContent);
            ++drawnShapes_;
        }
    }
}

}  // namespace dz
