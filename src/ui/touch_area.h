#pragma once

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"

namespace dz::ui {

/// The side of a control's least touch area, in design units: `ppi` gives it in content units.
constexpr double LEAST_TOUCH_SIZE = 200;

/// Adds an invisible rectangle that takes touches, on top of the parent's other children.
inline RectShape& addTouchArea(Group& parent, Vec2 size, Vec2 center = {}) {
    auto& area = parent.add<RectShape>(size);
    area.setPosition(center);
    area.setVisible(false);
    area.setHitTestable(true);
    return area;
}

}  // namespace dz::ui
