/*
 * Makes the joints that tie the bodies of display objects together. Most factories share one
 * template: it checks that both objects have bodies, lets a lambda fill in a Box2D definition, and
 * has the world create the joint. Two helpers convert anchors and axes on the way, so that bad
 * numbers are dealt with before Box2D sees them. Touch and gear joints fill in their definitions
 * themselves, because one hangs on the world's ground body and the other on two existing joints.
 */
#include "engine/display/display_object.h"
#include "engine/physics/internal/units.h"
#include "engine/physics/internal/world.h"
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <cmath>

namespace dz {
namespace {

/// Makes a joint from a `Definition` that `fill` completes, given the two Box2D bodies.
template <class Definition>
Handle<Joint> join(World& world, JointType type, DisplayObject& a, DisplayObject& b, auto fill) {
    // Box2D asserts that a joint's two bodies differ, so an object paired with itself has to stop
    // here. As `fill` has not run yet, a bad anchor raises no error when a body is missing.
    if (!a.body() || !b.body() || &a == &b) return {};
    Definition definition;
    fill(definition, &a.body()->native(), &b.body()->native());
    return world.create(type, definition);
}

b2Vec2 toPoint(Vec2 anchor) {
    require(anchor.isFinite(), "a joint's anchor must be a point, not ({}, {})", anchor.x, anchor.y);
    return toMetres(anchor);
}

// Zero and non-finite directions have no unit vector, so they fall back to the x axis; (0, 5)
// becomes (0, 1). An axis carries no length, hence `unscaled` and not `toMetres`.
b2Vec2 toAxis(Vec2 direction) {
    const bool isDirection = direction.isFinite() && direction != Vec2{};
    return unscaled(isDirection ? direction.normalized() : Vec2{1, 0});
}

}  // namespace

Handle<Joint> Physics::newPivotJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, bool collideConnected) {
    return join<b2RevoluteJointDef>(*world_, JointType::Pivot, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        // `Initialize` derives each body's local anchor and the reference angle from the poses of
        // this moment, so the objects must be in place before they are joined.
        joint.Initialize(bodyA, bodyB, toPoint(anchor));
        joint.collideConnected = collideConnected;
    });
}

Handle<Joint> Physics::newPistonJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, Vec2 axis,
                                      bool collideConnected) {
    return join<b2PrismaticJointDef>(*world_, JointType::Piston, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        joint.Initialize(bodyA, bodyB, toPoint(anchor), toAxis(axis));
        joint.collideConnected = collideConnected;
    });
}

Handle<Joint> Physics::newWheelJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, Vec2 axis) {
    return join<b2WheelJointDef>(*world_, JointType::Wheel, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        joint.Initialize(bodyA, bodyB, toPoint(anchor), toAxis(axis));
    });
}

Handle<Joint> Physics::newWeldJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, bool collideConnected) {
    return join<b2WeldJointDef>(*world_, JointType::Weld, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        joint.Initialize(bodyA, bodyB, toPoint(anchor));
        joint.collideConnected = collideConnected;
    });
}

Handle<Joint> Physics::newDistanceJoint(DisplayObject& a, DisplayObject& b, Vec2 anchorA, Vec2 anchorB,
                                        bool collideConnected) {
    return join<b2DistanceJointDef>(*world_, JointType::Distance, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        // The joint's length becomes the distance that the two anchors have now.
        joint.Initialize(bodyA, bodyB, toPoint(anchorA), toPoint(anchorB));
        joint.collideConnected = collideConnected;
    });
}

Handle<Joint> Physics::newRopeJoint(DisplayObject& a, DisplayObject& b, Vec2 offsetA, Vec2 offsetB) {
    return join<b2DistanceJointDef>(*world_, JointType::Rope, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        // `Initialize` wants world points, so each offset first goes through its body's pose. For
        // a body at (2, 0) metres turned by 90 degrees, an offset of one metre along x lands at
        // (2, 1).
        joint.Initialize(bodyA, bodyB, bodyA->GetWorldPoint(toPoint(offsetA)), bodyB->GetWorldPoint(toPoint(offsetB)));
    });
}

Handle<Joint> Physics::newFrictionJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor) {
    return join<b2FrictionJointDef>(*world_, JointType::Friction, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        joint.Initialize(bodyA, bodyB, toPoint(anchor));
    });
}

Handle<Joint> Physics::newMotorJoint(DisplayObject& a, DisplayObject& b) {
    return join<b2MotorJointDef>(*world_, JointType::Motor, a, b,
                                 [&](auto& joint, b2Body* bodyA, b2Body* bodyB) { joint.Initialize(bodyA, bodyB); });
}

Handle<Joint> Physics::newPulleyJoint(DisplayObject& a, DisplayObject& b, const PulleyAnchors& anchors, double ratio) {
    // The ratio is tested as a float because Box2D asserts on the float: 1e-50 would be zero by
    // then. The negated comparison refuses NaN too.
    if (!(float(ratio) > b2_epsilon)) return {};
    return join<b2PulleyJointDef>(*world_, JointType::Pulley, a, b, [&](auto& joint, b2Body* bodyA, b2Body* bodyB) {
        joint.Initialize(bodyA, bodyB, toPoint(anchors.groundA), toPoint(anchors.groundB), toPoint(anchors.anchorA),
                         toPoint(anchors.anchorB), float(ratio));
    });
}

Handle<Joint> Physics::newTouchJoint(DisplayObject& object, Vec2 anchor) {
    constexpr float FORCE_PER_KILOGRAM = 1000;
    if (!object.body()) return {};
    b2MouseJointDef joint;
    joint.bodyA = &world_->ground();
    joint.bodyB = &object.body()->native();
    joint.target = toPoint(anchor);
    // The limit grows with the mass, so that heavy and light bodies follow equally well: 2 kg
    // allows 2000 newtons.
    joint.maxForce = FORCE_PER_KILOGRAM * joint.bodyB->GetMass();
    return world_->create(JointType::Touch, joint);
}

Handle<Joint> Physics::newGearJoint(Joint& first, Joint& second, double ratio) {
    const auto canDrive = [](Joint& joint) {
        return (joint.type() == JointType::Pivot || joint.type() == JointType::Piston) &&
               joint.joint_.GetBodyB()->GetType() == b2_dynamicBody;
    };
    b2GearJointDef definition;
    definition.joint1 = &first.joint_;
    definition.joint2 = &second.joint_;
    // A Box2D gear acts on body B of each joint, so these must be the second bodies.
    definition.bodyA = first.joint_.GetBodyB();
    definition.bodyB = second.joint_.GetBodyB();
    definition.ratio = float(ratio);
    // Nothing has been created yet, so a refusal leaves no trace. Two joints that move the same
    // body cannot be geared; a negative ratio is accepted.
    if (!canDrive(first) || !canDrive(second) || definition.bodyA == definition.bodyB || !std::isfinite(ratio))
        return {};

    Joint& gear = world_->create(JointType::Gear, definition);
    // Box2D needs a gear destroyed before either joint it refers to, so both joints keep a handle
    // to it.
    first.gears_.emplace_back(gear);
    second.gears_.emplace_back(gear);
    return gear;
}

}  // namespace dz
