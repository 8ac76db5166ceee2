/*
 * Drives an object through a motorised joint, made by slide or turn, whose speed can be changed
 * while it exists. MotorAction clears the target's earlier joint, starts a motor and keeps a
 * handle to it for steering. The joint's handle decides whether the motor lives on: once it is
 * empty, speed changes do nothing and the next scheduled step removes the motor.
 */
#include "actions/motion/motor.h"

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "level/action/helper.h"

namespace dz {
namespace {

constexpr Vec2 ANCHOR_SIZE{20, 20};

}  // namespace

Motor::Motor(LevelContext& ctx, DisplayObject& object) : Resident(object), ctx_(ctx) {}

void Motor::setSpeed(double speed) {
    if (joint_) joint_->setMotorSpeed(speed);
}

void Motor::slide(Vec2 axis, double maxForce) {
    object().body()->setGravityScale(0);
    object().body()->setFixedRotation(true);
    joint_ = physics().newPistonJoint(newAnchor(object().position()), object(), object().position(), axis);
    joint_->setMaxMotorForce(maxForce);
    joint_->setMotorEnabled(true);
}

void Motor::turn(Vec2 pivot, DisplayObject* base, double maxTorque) {
    // Joint torque moves only dynamic bodies.
    setBodyType(BodyType::Dynamic);
    object().body()->setGravityScale(0);
    joint_ = physics().newPivotJoint(base ? *base : newAnchor(pivot), object(), pivot);
    joint_->setMaxMotorTorque(maxTorque);
    joint_->setMotorEnabled(true);
}

void Motor::later(Millis delay, Callback step) {
    ctx_.timerMgr.setTimeout(*this, delay, whileJoined(std::move(step)));
}

Ticket Motor::everyFrame(Callback check) {
    return engine().onFrame(*this, whileJoined(std::move(check)));
}

DisplayObject& Motor::newAnchor(Vec2 position) {
    auto& anchor = object().parent()->add<RectShape>(ANCHOR_SIZE);
    anchor.setVisible(false);
    anchor.setPosition(position);
    // The joint needs a body at its other end; as a static sensor, this one stays put and blocks
    // nothing.
    physics().addBody(anchor, BodyType::Static, Fixture{.isSensor = true, .filter = {.groupIndex = -1}});
    anchor_ = anchor;
    return anchor;
}

Callback Motor::whileJoined(Callback step) {
    return [this, step = std::move(step)] { joint_ ? step() : removeSelf(); };
}

void Motor::onRemove() {
    // Either may be missing: the joint can end first, and turning against a base makes no anchor.
    if (joint_) joint_->removeSelf();
    if (anchor_) anchor_->removeSelf();
}

void MotorAction::steer(std::optional<double> speed) const {
    if (motor_ && speed) motor_->setSpeed(*speed);
}

void MotorAction::runOn(DisplayObject& object, LevelContext& ctx) {
    require(object.body(), "{}: {} has no body in {}", actionName(), target().name, target().levelName);
    helper::clearTargetJoint(ctx, object);
    // A null result empties the handle, so steer then does nothing.
    motor_ = startMotor(object, ctx);
}

}  // namespace dz
