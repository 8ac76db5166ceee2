#pragma once

#include "engine/core/owner.h"
#include "engine/core/vec2.h"

#include <vector>

class b2Joint;

namespace dz {

class Body;
class DisplayObject;
class World;

enum class JointType { Pivot, Piston, Wheel, Weld, Distance, Rope, Friction, Pulley, Touch, Gear, Motor };

struct JointLimits {
    double lower = 0;
    double upper = 0;
};

/// A link between two bodies, made by one of `physics().new...Joint` and owned by the world. Hold it by a Handle: it
/// dies with either body. Each setting names the kinds that have it; other kinds ignore a write and answer 0, so a
/// machine can drive "its motor" without knowing whether that turns or slides. Every write wakes both bodies.
class Joint : public Owner {
public:
    Joint(World& world, JointType type, b2Joint& joint);

    JointType type() const { return type_; }
    Handle<Joint> handle() { return this; }
    /// Frees the joint at once.
    void removeSelf();

    /// In the bodies' space.
    Vec2 anchorA() const;
    Vec2 anchorB() const;
    /// Newtons, on body B.
    Vec2 reactionForce() const;

    /// Pivot, wheel: degrees that B has turned against A.
    double jointAngle() const;
    /// Piston, wheel: content units along the axis. A piston that rests at a limit reports exactly that limit.
    double jointTranslation() const;
    /// Pivot, wheel: degrees a second. Piston: content units a second. The same goes for `motorSpeed`.
    double jointSpeed() const;

    /// Pivot, piston, wheel.
    bool isMotorEnabled() const;
    void setMotorEnabled(bool enabled);
    double motorSpeed() const { return motorSpeed_; }
    void setMotorSpeed(double speed);
    /// Pivot, wheel: newton metres.
    double maxMotorTorque() const;
    void setMaxMotorTorque(double torque);
    /// Piston: newtons.
    double maxMotorForce() const;
    void setMaxMotorForce(double force);

    /// Pivot: degrees. Piston: content units. Both limits start at 0; they may be given in either order.
    bool isLimitEnabled() const;
    void setLimitEnabled(bool enabled);
    JointLimits limits() const { return limits_; }
    void setLimits(double lower, double upper);

    /// The spring, in hertz; 0 is rigid. Weld and distance start at 0, a wheel at 2, a touch joint at 5.
    double frequency() const { return frequency_; }
    void setFrequency(double hertz);
    double dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(double ratio);

    /// Distance: the length at rest. Rope: the most. Both start as the distance between the anchors.
    double length() const { return length_; }
    void setLength(double length);

    /// Touch, friction, motor: newtons. A touch joint starts at 1000 times its body's mass, a motor joint at 1.
    double maxForce() const;
    void setMaxForce(double force);
    /// Friction, motor: newton metres. A motor joint starts at 1.
    double maxTorque() const;
    void setMaxTorque(double torque);

    /// Motor: the share of the way to its offsets that it makes up in one step, from 0 to 1; 0.3 at first.
    double correctionFactor() const;
    void setCorrectionFactor(double factor);
    /// Motor: degrees that it turns B to against A; at first as they stood when it was made.
    double angularOffset() const;
    void setAngularOffset(double degrees);

    /// Touch: the point that the body is pulled to.
    Vec2 target() const;
    void setTarget(Vec2 target);

private:
    friend class Body;
    friend class Physics;
    friend class World;

    /// Stiffness follows from the frequency and the bodies' masses, so this runs whenever one of them changes.
    void tuneSpring();
    void wake();

    World& world_;
    JointType type_;
    b2Joint& joint_;
    JointLimits limits_;
    double motorSpeed_ = 0;
    double frequency_ = 0;
    double dampingRatio_ = 0;
    double length_ = 0;
    /// The gears that couple this joint, which must go before it does.
    std::vector<Handle<Joint>> gears_;
};

}  // namespace dz
