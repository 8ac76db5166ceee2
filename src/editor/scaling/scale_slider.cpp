/*
 * Moves a knob along a track by the steps of one finger and derives the value from where the knob
 * ends up. Touches go to the knob's group, whose touch area is larger than its picture; touch
 * hands each step to slideBy, which reports a move if the value changed. setSliderValue places the
 * knob from outside and marks the move as fake before reporting it.
 */
#include "editor/scaling/scale_slider.h"

#include <algorithm>
#include <cmath>

#include "config/layout.h"
#include "engine/input/touches.h"
#include "graphics/image.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

/// How much larger than its picture the knob is to a finger, in design units.
constexpr Vec2 KNOB_MARGIN{60, 80};

}  // namespace

ScaleSlider::ScaleSlider(const Options& options) : axis_(options.isHorizontal ? Vec2{1, 0} : Vec2{0, 1}) {
    const Vec2 trackSize = images().newImageRect(*this, options.bottom).size();
    top_ = &add<Group>();
    const Vec2 knobSize = images().newImageRect(*top_, options.top).size();
    const Vec2 margin = KNOB_MARGIN * ppi(1);
    const Vec2 across = options.isHorizontal ? Vec2{0, 1} : Vec2{1, 0};
    // Across the track, past the knob's picture: `far` on the side it reaches to and `near` on the other.
    const double spare = margin.dot(across), side = options.reachSide < 0 ? -1 : 1;
    // With 80 to spare, a side of 0 gives 40 each way, and a side of 1 gives 80 and 0. A `reach`
    // of 50 cuts that 80 to 50, and the area gets 30 smaller.
    const double far = std::min(spare / 2 * (1 + std::abs(options.reachSide)), options.reach.value_or(spare));
    const double near = spare / 2 * (1 - std::abs(options.reachSide));
    const Vec2 size = knobSize + margin + across * (far + near - spare);
    ui::addTouchArea(*top_, size, across * (side * (far - near) / 2)).toBack();
    // At either end the knob sticks out of the track by a quarter of its length.
    travel_ = (trackSize - knobSize / 2).dot(axis_);
    top_->onTouch([this](const TouchEvent& event) { return touch(event); });
    ui::markTouchControl(*top_);
}

void ScaleSlider::setSliderValue(double value) {
    placeKnob((value - 0.5) * travel_);
    value_ = value;
    isFake_ = true;
    onMove.emit();
}

bool ScaleSlider::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A second finger is swallowed, and the first keeps the knob.
        if (finger_) return true;
        finger_ = event.id;
        touches().setFocus(*top_, event.id);
        onPress.emit();
        return true;
    }

    const bool isMadeUp = event.id == 0;
    // An event with id 0 may move or end the drag whichever finger holds the knob.
    if (!finger_ || (!isMadeUp && event.id != finger_)) return false;
    if (event.isOver()) {
        touches().releaseFocus(*top_);
        finger_.reset();
        fingerAt_.reset();
        onRelease.emit();
    } else {
        const double now = event.position.dot(axis_);
        slideBy(now - std::exchange(fingerAt_, now).value_or(now));
    }
    return true;
}

void ScaleSlider::slideBy(double step) {
    // Steps start from the clamped place, so a finger that overshot the end moves the knob as soon
    // as it turns back.
    placeKnob(top_->position().dot(axis_) + step);
    const double value = 0.5 + top_->position().dot(axis_) / travel_;
    if (std::exchange(value_, value) == value) return;
    isFake_ = false;
    onMove.emit();
}

void ScaleSlider::placeKnob(double offset) {
    top_->setPosition(axis_ * std::clamp(offset, -travel_ / 2, travel_ / 2));
}

}  // namespace dz
