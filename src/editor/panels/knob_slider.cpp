/*
 * Turns a finger's drag along one axis into a value from 0 to 1, and a value into the knob's
 * place. Touches arrive at the knob's group; the offset taken at the press stays in `grip_` until
 * the release, and both drags and callers go through setValue, so the knob and `value_` change
 * together.
 */
#include "editor/panels/knob_slider.h"

#include <algorithm>

#include "config/asset_paths.h"
#include "engine/input/touches.h"
#include "graphics/image.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Vec2 KNOB_AREA{150, 150};

}  // namespace

KnobSlider::KnobSlider(Axis axis) : axis_(axis) {
    const std::string ending = axis == Axis::Horizontal ? "_h.png" : ".png";
    const Vec2 baseSize = images().newImageRect(*this, image("/scene/draw/brsBase" + ending)).size();
    knob_ = &add<Group>();
    ui::addTouchArea(*knob_, KNOB_AREA);
    travel_ = along(axis, baseSize - images().newImageRect(*knob_, image("/scene/draw/brs" + ending)).size());
    knob_->onTouch([this](const TouchEvent& event) { return touch(event); });
    reset();
}

void KnobSlider::setValue(double value) {
    value_ = value;
    // Positions count from the track's middle: 0 stands at minus half the travel, 1 at plus half.
    knob_->setPosition(vectorAlong(axis_, (value - 0.5) * travel_));
}

bool KnobSlider::touch(const TouchEvent& event) {
    const double finger = along(axis_, contentToLocal(event.position));
    if (event.phase == TouchPhase::Began) {
        grip_ = finger - along(axis_, knob_->position());
        touches().setFocus(*knob_, event.id);
        onPress.emit(event);
    } else if (!grip_) {
        return false;
    } else if (event.isOver()) {
        grip_.reset();
        touches().releaseFocus(*knob_);
        onRelease.emit(event);
    } else {
        // The reverse of setValue's placing: with a travel of 200, a knob pulled to -50 gives
        // 0.25.
        setValue(std::clamp((finger - *grip_) / travel_ + 0.5, 0.0, 1.0));
        onMove.emit(event, value_);
    }
    return true;
}

}  // namespace dz
