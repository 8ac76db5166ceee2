#pragma once

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"

namespace dz::ui {

/// The side of a control's least touch area, in design units: `ppi` gives it in content units.
constexpr double LEAST_TOUCH_SIZE = 200;

/// On an object that a child touches as a control of its own though no control's component serves it: an item of a
/// bar whose listener picks the item that a touch lands on, or a slider's knob. What looks for the controls in sight,
/// such as a check that each can be reached, finds these by it as it finds the components.
struct TouchControl {};

inline void markTouchControl(DisplayObject& object) {
    object.ensure<TouchControl>();
}

/// Adds an invisible rectangle that takes touches, on top of the parent's other children.
inline RectShape& addTouchArea(Group& parent, Vec2 size, Vec2 center = {}) {
    auto& area = parent.add<RectShape>(size);
    area.setPosition(center);
    area.setVisible(false);
    area.setHitTestable(true);
    return area;
}

}  // namespace dz::ui
