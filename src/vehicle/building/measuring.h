#pragma once

#include "engine/display/group.h"

// A vehicle is measured in its own coordinates, so that a camera's zoom or a popup's scale never changes its bodies.
namespace dz {

/// From the object's own coordinates to those of one of its ancestors.
inline Transform transformWithin(const DisplayObject& object, const Group& ancestor) {
    Transform result;
    for (const DisplayObject* step = &object; step && step != &ancestor; step = step->parent()) {
        result = step->transform() * result;
    }
    return result;
}

/// The object's upright box in the coordinates of one of its ancestors.
inline Rect boundsWithin(const DisplayObject& object, const Group& ancestor) {
    const Transform transform = transformWithin(object, ancestor);
    return object.boundsThrough(transform).value_or(Rect::at(transform.apply(Vec2{})));
}

}  // namespace dz
