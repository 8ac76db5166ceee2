/*
 * Makes the physics joint that a record describes, between objects looked up by name in the
 * loader. The constructor finds the bodies, corrects the anchors for terrains, fixes the first
 * anchor point and then chooses a maker by kind; the makers share `withMotor` and `withSpring` for
 * common settings. A fake joint stops short of that and keeps its anchor until `replaceFakeJoint`
 * supplies the other body. `joint_` stays empty when something needed is absent, so code that uses
 * it checks it first.
 */
#include "level/godot/godot_joint.h"

#include "engine/physics/physics.h"
#include "foundation/math/numbers.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_loader.h"

namespace dz {
namespace {

using godot::JointKind;

/// The editor writes 1 for a rope whose length was never set.
constexpr double UNSET_ROPE_LENGTH = 1;

// Zero for a null body and for objects that are not terrains, so callers can subtract the result
// without checking.
Vec2 anchorOffsetOf(DisplayObject* body) {
    const auto* terrain = body ? body->as<GodotBezierTrack>() : nullptr;
    return terrain ? terrain->anchorOffset() : Vec2{};
}

}  // namespace

GodotJoint::GodotJoint(godot::JointRecord record, const GodotLoader& loader, Vec2 scale)
    : info_(std::move(record)), scale_(scale), isFake_(info_.type == JointKind::Fake) {
    // A gear links two joints, not two bodies. Both must already be known to the loader with their
    // physics joints made, or the gear stays empty.
    if (info_.type == JointKind::Gear) {
        joint_ = makeGear(loader);
        return;
    }
    if (!info_.a.empty()) bodyA_ = loader.spriteWithUniqueName(info_.a);
    if (!info_.b.empty()) bodyB_ = loader.spriteWithUniqueName(info_.b);
    if (!bodyA_) return;

    // Has to come before the first anchor is worked out, because the makers below reuse that
    // point.
    correctAnchorsForTerrains();
    firstAnchor_ = pointAt(*bodyA_, info_.anchorA);
    // A touch joint needs only body A; the other kinds get no joint without body B.
    if (info_.type == JointKind::Touch) {
        joint_ = makeTouch(*bodyA_);
    } else if (bodyB_) {
        joint_ = makeJoint(*bodyA_, *bodyB_);
    }
}

void GodotJoint::correctAnchorsForTerrains() {
    const Vec2 offsetA = anchorOffsetOf(bodyA()), offsetB = anchorOffsetOf(bodyB());
    // The record measures anchors from the terrain's old origin. With an offset of (30, -10), an
    // anchor of (10, 0) becomes (-20, 10), which added to the moved position meets the same point
    // at scale 1.
    info_.anchorA -= offsetA;
    info_.ropeAnchorA -= offsetA;
    info_.anchorB -= offsetB;
    info_.ropeAnchorB -= offsetB;
}

Vec2 GodotJoint::pointAt(const DisplayObject& body, Vec2 offset) const {
    // The offset is scaled and flipped but not turned by the body's rotation.
    return body.position() + offset * scale_;
}

Vec2 GodotJoint::axis() const {
    // Only the sign of the x scale counts, so the axis keeps its length: (1, 0) at scale -0.5
    // becomes (-1, 0).
    return {info_.axis.x * sign(scale_.x), info_.axis.y};
}

Vec2 GodotJoint::getAnchorA() const {
    if (joint_) return joint_->anchorA();
    // A fake joint's anchor follows body A as it moves; for other kinds the point stored at
    // creation is returned.
    return isFake_ && bodyA_ ? pointAt(*bodyA_, info_.anchorA) : firstAnchor_;
}

Vec2 GodotJoint::getAnchorB() const {
    return joint_ ? joint_->anchorB() : getAnchorA();
}

Handle<Joint> GodotJoint::makeJoint(DisplayObject& a, DisplayObject& b) const {
    const Vec2 anchor = firstAnchor_;
    switch (info_.type) {
        case JointKind::Pivot: return makePivot(a, b, anchor);
        case JointKind::Piston: return makePiston(a, b, anchor);
        case JointKind::Weld: return withSpring(physics().newWeldJoint(a, b, anchor));
        case JointKind::Wheel: return withMotor(withSpring(physics().newWheelJoint(a, b, anchor, axis())));
        case JointKind::Distance:
            return withSpring(
                physics().newDistanceJoint(a, b, anchor, pointAt(b, info_.anchorB), info_.collideConnected));
        case JointKind::Pulley:
            return physics().newPulleyJoint(
                a, b, {pointAt(a, info_.ropeAnchorA), pointAt(b, info_.ropeAnchorB), anchor, pointAt(b, info_.anchorB)},
                info_.ratio);
        case JointKind::Rope: {
            // Unlike the other joints here, a rope is given its anchors as scaled offsets, without
            // the bodies' positions.
            const auto rope = physics().newRopeJoint(a, b, info_.anchorA * scale_, info_.anchorB * scale_);
            // A length of 1 or less leaves the new rope's length alone; 120 at a y scale of 0.5
            // sets 60.
            if (rope && info_.maxLength > UNSET_ROPE_LENGTH) rope->setLength(info_.maxLength * scale_.y);
            return rope;
        }
        case JointKind::Friction: {
            const auto friction = physics().newFrictionJoint(a, b, anchor);
            if (friction) {
                friction->setMaxForce(info_.maxForce);
                friction->setMaxTorque(info_.maxTorque);
            }
            return friction;
        }
        default: return {};
    }
}

Handle<Joint> GodotJoint::makePivot(DisplayObject& a, DisplayObject& b, Vec2 anchor) const {
    const auto pivot = withMotor(physics().newPivotJoint(a, b, anchor));
    if (!pivot) return {};
    pivot->setLimitEnabled(info_.isLimitEnabled);
    if (scale_.x < 0) {
        // Mirroring reverses the sense of rotation, so the limits are negated and also swapped to
        // keep the lower one first: -30 to 60 becomes -60 to 30.
        pivot->setLimits(-info_.upperLimit, -info_.lowerLimit);
    } else {
        pivot->setLimits(info_.lowerLimit, info_.upperLimit);
    }
    return pivot;
}

Handle<Joint> GodotJoint::makePiston(DisplayObject& a, DisplayObject& b, Vec2 anchor) const {
    const auto piston = withMotor(physics().newPistonJoint(a, b, anchor, axis(), !isFake_ && info_.collideConnected));
    if (!piston) return {};
    // A fake joint's record has one strength, whatever the joint becomes.
    piston->setMaxMotorForce(isFake_ ? info_.maxMotorTorque : info_.maxMotorForce);
    piston->setLimitEnabled(info_.isLimitEnabled);
    piston->setLimits(info_.lowerLimit * std::abs(scale_.x),
                      info_.upperLimit * std::abs(isFake_ ? scale_.x : scale_.y));
    return piston;
}

Handle<Joint> GodotJoint::makeTouch(DisplayObject& a) const {
    const auto touch = withSpring(physics().newTouchJoint(a, a.position() + info_.anchorA));
    // A force of 0 or less counts as not given and leaves the joint's own limit in place.
    if (touch && info_.maxForce > 0) touch->setMaxForce(info_.maxForce);
    return touch;
}

Handle<Joint> GodotJoint::makeGear(const GodotLoader& loader) const {
    const GodotJoint* first = loader.jointWithUniqueName(info_.jointA);
    const GodotJoint* second = loader.jointWithUniqueName(info_.jointB);
    if (!first || !second || !first->joint_ || !second->joint_) return {};
    return physics().newGearJoint(*first->joint_, *second->joint_, info_.ratio);
}

Handle<Joint> GodotJoint::withMotor(Handle<Joint> joint) const {
    // Passes an empty handle on, so that a maker can wrap the physics call directly and check once
    // afterwards.
    if (!joint) return {};
    joint->setMotorEnabled(info_.isMotorEnabled);
    joint->setMaxMotorTorque(info_.maxMotorTorque);
    joint->setMotorSpeed(info_.motorSpeed);
    return joint;
}

Handle<Joint> GodotJoint::withSpring(Handle<Joint> joint) const {
    // A spring value missing from the record leaves the joint's own setting alone.
    if (joint && info_.dampingRatio) joint->setDampingRatio(*info_.dampingRatio);
    if (joint && info_.frequency) joint->setFrequency(*info_.frequency);
    return joint;
}

// The vehicle's body becomes body A and the part, until now body A, becomes body B. They are
// joined at the anchor stored at creation, not at the part's present place.
void GodotJoint::replaceFakeJoint(DisplayObject& body) {
    if (!isFake_ || !bodyA_) return;
    DisplayObject& part = *bodyA_;
    if (info_.jointType == JointKind::Pivot) joint_ = makePivot(body, part, firstAnchor_);
    if (info_.jointType == JointKind::Piston) joint_ = makePiston(body, part, firstAnchor_);
    if (info_.jointType == JointKind::Weld) joint_ = withSpring(physics().newWeldJoint(body, part, firstAnchor_));
    if (!joint_) return;
    // Cleared only now, because `makePiston` reads the flag to pick the fake joint's strength and
    // limits. If no joint was made, the object stays fake with its bodies unchanged.
    isFake_ = false;
    bodyA_ = body;
    bodyB_ = part;
}

void GodotJoint::removeSelf() {
    if (joint_) joint_->removeSelf();
}

}  // namespace dz
