#pragma once

#include "config/layout.h"
#include "engine/display/group.h"
#include "foundation/touch/blockers.h"
#include "ui/touch_area.h"

// Small steps that the editor's bars and panels are put together with.
namespace dz {

/// Moves the object so that its top left corner lies on a point of the stage. Its parent must not be scaled.
inline void placeTopLeft(DisplayObject& object, Vec2 point) {
    object.translate(point - object.contentBounds().topLeft());
}

inline void placeBottomLeft(DisplayObject& object, Vec2 point) {
    placeTopLeft(object, point - Vec2{0, object.contentHeight()});
}

/// An invisible sheet over the usable screen that swallows every touch.
inline DisplayObject& addBlocker(Group& parent) {
    auto& blocker = ui::addTouchArea(parent, layout().size(), layout().center());
    blocker.setName("blocker");
    blocker.onTouch(TOUCH_BLOCKER);
    return blocker;
}

}  // namespace dz
