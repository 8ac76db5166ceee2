/*
 * Puts one set of settings over Box2D's separate joint classes, by trying a cast to each class
 * that has the setting in question. Content units and degrees become metres and radians on the way
 * in, and are turned back on the way out. Spring frequency, damping ratio and length are kept
 * here, because Box2D holds only the stiffness and damping that tuneSpring works out from them and
 * from the bodies' masses.
 */
#include "engine/physics/joint.h"

#include "engine/physics/internal/units.h"
#include "engine/physics/internal/world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

/// Box2D's joints share no interface beyond their anchors. This calls `use` with the joint as its own class when that
/// is one of `Kinds`.
template <class... Kinds>
void ifKind(b2Joint& joint, auto use) {
    const auto attempt = [&](auto* typed) {
        if (typed) use(*typed);
    };
    (attempt(dynamic_cast<Kinds*>(&joint)), ...);
}

/// Likewise for reading: 0 from any other kind.
template <class... Kinds>
float valueOf(b2Joint& joint, auto read) {
    // A bool read through this comes back as 1 or 0, which is why the callers that ask for a flag
    // compare with 0.
    float value = 0;
    ifKind<Kinds...>(joint, [&](auto& typed) { value = read(typed); });
    return value;
}

using Pivot = b2RevoluteJoint;
using Piston = b2PrismaticJoint;
using Wheel = b2WheelJoint;

/// Box2D aborts on a strength that is negative or not finite.
float strength(double value) {
    constexpr double STRONGEST = 1e30;
    // NaN fails the comparison and becomes 0, as a negative value does. Infinity becomes 1e30,
    // which still fits in a float.
    return value > 0 ? float(std::min(value, STRONGEST)) : 0;
}

/// The mass, or inertia, that a spring between two bodies feels. 0 stands for a body that cannot move.
float reduced(float a, float b) {
    // Masses of 2 and 6 give 12 / 8 = 1.5. Against an immovable body, 0 and 5 give 5, the mass of
    // the one that moves.
    return a > 0 && b > 0 ? a * b / (a + b) : std::max(a, b);
}

float centralInertia(const b2Body& body) {
    // Box2D reports inertia about the body's origin, so the parallel axis term is taken off to get
    // it about the centre of mass. A body that cannot turn counts as 0, which reduced takes as
    // immovable.
    return body.IsFixedRotation() ? 0 : body.GetInertia() - body.GetMass() * body.GetLocalCenter().LengthSquared();
}

/// A joint's own coordinate, between our units and Box2D's.
float toNative(JointType type, double value) {
    return type == JointType::Piston ? toMetres(value) : float(toRadians(value));
}

double fromNative(JointType type, float value) {
    return type == JointType::Piston ? toUnits(value) : toDegrees(value);
}

}  // namespace

Joint::Joint(World& world, JointType type, b2Joint& joint) : world_(world), type_(type), joint_(joint) {
    constexpr double WHEEL_HERTZ = 2;
    constexpr double TOUCH_HERTZ = 5;
    constexpr double SPRING_DAMPING = 0.7;
    if (type == JointType::Wheel || type == JointType::Touch) {
        frequency_ = type == JointType::Wheel ? WHEEL_HERTZ : TOUCH_HERTZ;
        dampingRatio_ = SPRING_DAMPING;
    }
    // Must come before tuneSpring, which writes this length into the native joint.
    if (type == JointType::Distance || type == JointType::Rope) length_ = anchorA().distanceTo(anchorB());
    tuneSpring();
}

void Joint::removeSelf() {
    // The world holds the only owning pointer and erases it here, so this object is gone when the
    // call returns.
    world_.destroy(*this);
}

Vec2 Joint::anchorA() const {
    return toUnits(joint_.GetAnchorA());
}
Vec2 Joint::anchorB() const {
    return toUnits(joint_.GetAnchorB());
}

Vec2 Joint::reactionForce() const {
    const float step = world_.stepSeconds();
    // Box2D divides its last impulse by the step's length, given as an inverse. A time scale of 0
    // makes that length 0, and the answer is then no force.
    return step > 0 ? unscaled(joint_.GetReactionForce(1 / step)) : Vec2{};
}

double Joint::jointAngle() const {
    return toDegrees(valueOf<Pivot, Wheel>(joint_, [](auto& joint) { return joint.GetJointAngle(); }));
}

double Joint::jointTranslation() const {
    const double at = toUnits(valueOf<Piston, Wheel>(joint_, [](auto& joint) { return joint.GetJointTranslation(); }));
    if (type_ != JointType::Piston || !isLimitEnabled()) return at;
    // The solver lets a piston rest within this slop of a limit, or slightly past it. With a lower
    // limit of 0, a reading just above or below 0 comes back as exactly 0, so callers can compare
    // with limits().
    const double slop = toUnits(b2_linearSlop);
    if (at <= limits_.lower + slop) return limits_.lower;
    return at >= limits_.upper - slop ? limits_.upper : at;
}

double Joint::jointSpeed() const {
    // A wheel both slides and turns, and its class names the two speeds apart, so it cannot share
    // the call below.
    if (type_ == JointType::Wheel) return toDegrees(static_cast<Wheel&>(joint_).GetJointAngularSpeed());
    return fromNative(type_, valueOf<Pivot, Piston>(joint_, [](auto& joint) { return joint.GetJointSpeed(); }));
}

bool Joint::isMotorEnabled() const {
    return valueOf<Pivot, Piston, Wheel>(joint_, [](auto& joint) { return joint.IsMotorEnabled(); }) != 0;
}

void Joint::setMotorEnabled(bool enabled) {
    ifKind<Pivot, Piston, Wheel>(joint_, [&](auto& joint) { joint.EnableMotor(enabled); });
    wake();
}

void Joint::setMotorSpeed(double speed) {
    ifKind<Pivot, Piston, Wheel>(joint_, [&](auto& joint) {
        // Kept as given, so that reading it back does not show single precision rounding. It is
        // set inside the callback, so a joint without a motor goes on answering 0.
        motorSpeed_ = std::isfinite(speed) ? speed : 0;
        joint.SetMotorSpeed(toNative(type_, motorSpeed_));
    });
    wake();
}

double Joint::maxMotorTorque() const {
    return valueOf<Pivot, Wheel>(joint_, [](auto& joint) { return joint.GetMaxMotorTorque(); });
}

void Joint::setMaxMotorTorque(double torque) {
    ifKind<Pivot, Wheel>(joint_, [&](auto& joint) { joint.SetMaxMotorTorque(strength(torque)); });
    wake();
}

double Joint::maxMotorForce() const {
    return valueOf<Piston>(joint_, [](auto& joint) { return joint.GetMaxMotorForce(); });
}

void Joint::setMaxMotorForce(double force) {
    ifKind<Piston>(joint_, [&](auto& joint) { joint.SetMaxMotorForce(strength(force)); });
    wake();
}

bool Joint::isLimitEnabled() const {
    return valueOf<Pivot, Piston>(joint_, [](auto& joint) { return joint.IsLimitEnabled(); }) != 0;
}

void Joint::setLimitEnabled(bool enabled) {
    ifKind<Pivot, Piston>(joint_, [&](auto& joint) { joint.EnableLimit(enabled); });
    wake();
}

void Joint::setLimits(double lower, double upper) {
    require(std::isfinite(lower) && std::isfinite(upper), "joint limits must be numbers, not {} and {}", lower, upper);
    ifKind<Pivot, Piston>(joint_, [&](auto& joint) {
        // Box2D requires the lower limit first: 30 and -30 are stored as -30 and 30.
        limits_ = {std::min(lower, upper), std::max(lower, upper)};
        joint.SetLimits(toNative(type_, limits_.lower), toNative(type_, limits_.upper));
    });
    wake();
}

void Joint::setFrequency(double hertz) {
    // Negative numbers and NaN fail the comparison and make the joint rigid.
    frequency_ = hertz > 0 ? hertz : 0;
    tuneSpring();
}

void Joint::setDampingRatio(double ratio) {
    dampingRatio_ = ratio > 0 ? ratio : 0;
    tuneSpring();
}

void Joint::setLength(double length) {
    if (type_ != JointType::Distance && type_ != JointType::Rope) return;
    length_ = length > 0 ? length : 0;
    tuneSpring();
}

double Joint::maxForce() const {
    return valueOf<b2MouseJoint, b2FrictionJoint, b2MotorJoint>(joint_,
                                                                [](auto& joint) { return joint.GetMaxForce(); });
}

void Joint::setMaxForce(double force) {
    ifKind<b2MouseJoint, b2FrictionJoint, b2MotorJoint>(joint_,
                                                        [&](auto& joint) { joint.SetMaxForce(strength(force)); });
    wake();
}

double Joint::maxTorque() const {
    return valueOf<b2FrictionJoint, b2MotorJoint>(joint_, [](auto& joint) { return joint.GetMaxTorque(); });
}

void Joint::setMaxTorque(double torque) {
    ifKind<b2FrictionJoint, b2MotorJoint>(joint_, [&](auto& joint) { joint.SetMaxTorque(strength(torque)); });
    wake();
}

double Joint::correctionFactor() const {
    return valueOf<b2MotorJoint>(joint_, [](auto& joint) { return joint.GetCorrectionFactor(); });
}

void Joint::setCorrectionFactor(double factor) {
    if (!std::isfinite(factor)) return;
    // Box2D asserts that the factor lies between 0 and 1.
    ifKind<b2MotorJoint>(joint_, [&](auto& joint) { joint.SetCorrectionFactor(float(std::clamp(factor, 0.0, 1.0))); });
    wake();
}

double Joint::angularOffset() const {
    return toDegrees(valueOf<b2MotorJoint>(joint_, [](auto& joint) { return joint.GetAngularOffset(); }));
}

void Joint::setAngularOffset(double degrees) {
    if (!std::isfinite(degrees)) return;
    ifKind<b2MotorJoint>(joint_, [&](auto& joint) { joint.SetAngularOffset(float(toRadians(degrees))); });
    wake();
}

Vec2 Joint::target() const {
    // Box2D's mouse joint reports its target as anchor A; the point held on the body is anchor B.
    return type_ == JointType::Touch ? anchorA() : Vec2{};
}

void Joint::setTarget(Vec2 target) {
    if (target.isFinite()) ifKind<b2MouseJoint>(joint_, [&](auto& joint) { joint.SetTarget(toMetres(target)); });
    wake();
}

void Joint::tuneSpring() {
    // Stands in for "rigid" on a touch joint, which is a spring by nature.
    constexpr double STIFFEST_TOUCH_HERTZ = 60;

    const b2Body& a = *joint_.GetBodyA();
    const b2Body& b = *joint_.GetBodyB();
    // A weld's spring resists turning, so it feels inertia where the others feel mass.
    const double load =
        type_ == JointType::Weld ? reduced(centralInertia(a), centralInertia(b)) : reduced(a.GetMass(), b.GetMass());
    const bool isRigid = frequency_ == 0;
    const double omega = 2 * PI * (isRigid && type_ == JointType::Touch ? STIFFEST_TOUCH_HERTZ : frequency_);
    ifKind<b2WeldJoint, Wheel, b2DistanceJoint, b2MouseJoint>(joint_, [&](auto& joint) {
        // A rope is a b2DistanceJoint too, but its spring is left as it was made; only its bounds
        // are set, further down.
        if (type_ == JointType::Rope) return;
        // Stiffness is load times omega squared. A load of 2 at 5 hertz has an omega of about
        // 31.4, hence a stiffness of about 1974 and, at a damping ratio of 0.7, a damping of about
        // 88.
        joint.SetStiffness(strength(load * omega * omega));
        joint.SetDamping(strength(2 * load * dampingRatio_ * omega));
    });

    // To Box2D no stiffness means slack, so a rigid joint is held by its limits.
    ifKind<Wheel>(joint_, [&](Wheel& joint) { joint.EnableLimit(isRigid); });
    ifKind<b2DistanceJoint>(joint_, [&](b2DistanceJoint& joint) {
        const bool isRope = type_ == JointType::Rope;
        // Box2D may clamp the length, so the bounds use what it returns and not what was asked
        // for.
        const float length = joint.SetLength(toMetres(length_));
        joint.SetMinLength(0);  // each bound is clamped by the other, so this one makes way first
        joint.SetMaxLength(isRope || isRigid ? length : b2_maxFloat);
        // When a rigid joint goes from 3 metres to 2, the old minimum of 3 would hold the maximum
        // at 3. Lowered first, it lets the maximum reach 2, and then rises to 2 itself.
        if (!isRope && isRigid) joint.SetMinLength(length);
    });
    wake();
}

// Box2D does not solve joints between sleeping bodies, so without this a new setting would show no
// effect until something else woke them.
void Joint::wake() {
    joint_.GetBodyA()->SetAwake(true);
    joint_.GetBodyB()->SetAwake(true);
}

}  // namespace dz
