#pragma once

#include "engine/display/display_object.h"

namespace dz::ui {

/// The object's bounds in its parent's coordinates. For an empty group, the point where it stands.
inline Rect boxInParent(const DisplayObject& object) {
    return object.boundsThrough(object.transform()).value_or(Rect::at(object.position()));
}

}  // namespace dz::ui
