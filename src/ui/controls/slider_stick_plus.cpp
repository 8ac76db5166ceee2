/*
 * Swings a lever along an arc by turning one fixed arm about an origin. The finger and setLevel
 * both go through place, which derives position and rotation from the same angle, so the two
 * always match. Only a finger can set off onControl, while onUpdate follows each placement.
 */
#include "ui/controls/slider_stick_plus.h"

#include "foundation/math/numbers.h"
#include "graphics/geometry/vector_ops.h"

namespace dz {
namespace {

constexpr Vec2 DEFAULT_ARM{0, -1300};

}  // namespace

SliderStickPlus::SliderStickPlus(DisplayObject& target, Options options)
    : GestureComponent(target),
      range_(options.angleRange),
      origin_(options.origin.value_or(target.position() - DEFAULT_ARM)),
      arm_(target.position() - origin_),
      maxLevel_(options.level) {
    require(maxLevel_ > 0 && range_.max > range_.min, "the lever [{}] needs levels and an angle range", target.name());
    onControl.connect(*this, std::move(options.onControl));
    onUpdate.connect(*this, std::move(options.onUpdate));
    // The listeners are connected by now, so the one from the options hears the first placement
    // too.
    if (!options.initAngle) return;
    place(*options.initAngle);
    onUpdate.emit({{}, *options.initAngle});
}

void SliderStickPlus::setLevel(double level) {
    currentLevel_ = level;
    // With angles from -30 to 30 and 6 levels, a level is 10 degrees wide, and level 1.5 stands at
    // -15.
    const double angle = clamp(range_.min + level * unitAngle(), range_.min, range_.max);
    place(angle);
    onUpdate.emit({{}, angle});
}

void SliderStickPlus::began(const TouchEvent& event) {
    clock_.start(event.time);
    previous_ = event.position;
}

void SliderStickPlus::moved(const TouchEvent& event) {
    const Vec2 wanted = target().position() + stepInParent(std::exchange(previous_, event.position), event.position);
    // The wanted point may lie off the arc. Only its direction from the origin counts, and place
    // puts the lever back at arm's length.
    const double angle = clamp(vector_ops::angle_between(arm_, wanted - origin_), range_.min, range_.max);
    place(angle);

    const int level = roundToInt((angle - range_.min) / unitAngle());
    const LeverEvent report{event, angle, level, static_cast<double>(level) / maxLevel_, clock_.lap(event.time)};
    // After setLevel(1.5) no whole level equals the stored one, so the next move of a finger
    // reports even if the lever hardly stirs.
    if (std::exchange(currentLevel_, level) != level) onControl.emit(report);
    onUpdate.emit(report);
}

void SliderStickPlus::place(double angle) {
    target().setPosition(origin_ + arm_.rotatedDegrees(angle));
    target().setRotation(angle);
}

}  // namespace dz
