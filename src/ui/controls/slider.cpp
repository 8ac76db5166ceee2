/*
 * Drags a knob inside a rectangle and expresses its place as a share of the range. moved clamps
 * and places the knob and then hands the event to report, which SliderStick overrides to let only
 * changes of level through. The level stored there also decides the notch to which finished
 * springs the knob.
 */
#include "ui/controls/slider.h"

#include "engine/time/tweens.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

constexpr Millis SPRING_TIME = 300ms;

}  // namespace

Slider::Slider(DisplayObject& target, Options options) : GestureComponent(target) {
    require(options.region, "Component slider-> Param region is missing!");
    region_ = *options.region;
    onControl.connect(*this, std::move(options.onControl));
}

void Slider::began(const TouchEvent& event) {
    clock_.start(event.time);
    previous_ = event.position;
}

void Slider::moved(const TouchEvent& event) {
    const Vec2 from = target().position();
    const Vec2 wanted = from + stepInParent(std::exchange(previous_, event.position), event.position);
    const Vec2 to{clamp(wanted.x, region_.xMin, region_.xMax), clamp(wanted.y, region_.yMin, region_.yMax)};
    target().setPosition(to);
    // On a range from 100 to 300, a knob at 150 gives 50 / 200 = 0.25. The distance uses the
    // clamped position, so pushing on past an end reports 0.
    report({event, along(to - region_.topLeft()) / along(region_.size()), along(to - from), clock_.lap(event.time)});
}

SliderStick::SliderStick(DisplayObject& target, Options options)
    : Slider(target, {options.region, std::move(options.onControl)}), maxLevel_(options.level) {
    require(maxLevel_ > 0, "the slider stick [{}] has no levels", target.name());
}

void SliderStick::disable() {
    Slider::disable();
    // Cancelled last, since a touch that ends during the base's disable would start a new spring.
    spring_.cancel();
}

void SliderStick::report(SliderEvent event) {
    // With 4 levels, a value of 0.6 makes 2.4 and so level 2, and the value sent on is that of the
    // notch, 0.5.
    event.level = roundToInt(event.value * maxLevel_);
    if (std::exchange(currentLevel_, event.level) == event.level) return;
    event.value = levelRatio();
    onControl.emit(event);
}

void SliderStick::finished(const TouchEvent&) {
    const Vec2 notch = lerp(region().topLeft(), region().bottomRight(), levelRatio());
    TweenOptions spring{.time = SPRING_TIME, .transition = easing::outElastic};
    // Only the axis of the range is sprung; the other coordinate is not touched.
    if (isVertical()) {
        spring.y = notch.y;
    } else {
        spring.x = notch.x;
    }
    spring_ = tweens().add(target(), std::move(spring));
}

}  // namespace dz
