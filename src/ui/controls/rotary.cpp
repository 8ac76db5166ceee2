/*
 * Turns two controls by the change in the finger's angle about the origin of a base object. Both
 * keep the last angle in prevAngle_, which began sets, so a touch never starts with a jump.
 * Joystick lets small turns gather until they are worth a report, while Steer turns at once
 * between two limits and starts a spring on release.
 */
#include "ui/controls/rotary.h"

#include "engine/time/tweens.h"
#include "foundation/math/angles.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

constexpr double LEAST_CRANK_STEP = 5;
constexpr double STEER_LIMIT = 70;
constexpr double STEER_DEAD_ZONE = 0.11;
constexpr Millis SPRING_TIME = 300ms;

double fingerAngle(const DisplayObject& base, const TouchEvent& event) {
    return angleOf(base.localToContent(), event.position);
}

}  // namespace

Joystick::Joystick(DisplayObject& target, Options options)
    : GestureComponent(target, options.touchRegion), base_(options.base), radius_(options.radius) {
    require(base_, "the joystick [{}] has no base", target.name());
    onControl.connect(*this, std::move(options.onControl));
}

void Joystick::began(const TouchEvent& event) {
    clock_.start(event.time);
    prevAngle_ = fingerAngle(*base_, event);
}

void Joystick::moved(const TouchEvent& event) {
    const double angle = fingerAngle(*base_, event);
    const double step = angleTranslate(angle - prevAngle_);
    // Neither the angle nor the clock is renewed here, so small turns add up: at 2 degrees an
    // event, the third one turns the target by 6 and reports the time of all three.
    if (std::abs(step) < LEAST_CRANK_STEP) return;
    prevAngle_ = angle;
    target().rotate(step);
    // With the default radius of 20, a step of 6 degrees is an arc of about 2.1.
    onControl.emit({event, step, toRadians(step) * radius_, clock_.lap(event.time)});
}

Steer::Steer(DisplayObject& target, Options options)
    : GestureComponent(target, options.touchRegion),
      base_(options.base ? *options.base : target),
      leftAngle_(options.initAngle - STEER_LIMIT),
      rightAngle_(options.initAngle + STEER_LIMIT) {
    onControl.connect(*this, std::move(options.onControl));
}

void Steer::disable() {
    GestureComponent::disable();
    // Comes after the base's disable, so that a spring started by finished on the way is cancelled
    // too.
    spring_.cancel();
}

void Steer::began(const TouchEvent& event) {
    prevAngle_ = fingerAngle(*base_, event);
    spring_.cancel();
}

void Steer::moved(const TouchEvent& event) {
    const double angle = fingerAngle(*base_, event);
    const double step = angleTranslate(angle - std::exchange(prevAngle_, angle));
    const double wheel = angleTranslate(target().rotation());
    // Only the way further out is barred, so a wheel past its limit can still be turned back. With
    // limits of 70, a step of 5 from 68 is taken and leaves it at 73.
    const bool isAtLimit = step > 0 ? wheel > rightAngle_ : wheel < leftAngle_;
    if (!isAtLimit) target().rotate(step);
    const double value = wheel / std::abs(leftAngle_);
    // With the default limits, a wheel at 7 degrees gives 0.1. That is inside the dead zone and
    // goes out as 0, though the direction is still 1.
    onControl.emit({event, sign(wheel), std::abs(value) < STEER_DEAD_ZONE ? 0 : value});
}

void Steer::finished(const TouchEvent& event) {
    onControl.emit({event});
    spring_ = tweens().add(target(), {.time = SPRING_TIME, .rotation = 0, .transition = easing::outElastic});
}

}  // namespace dz
