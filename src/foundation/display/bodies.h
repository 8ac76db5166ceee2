#pragma once

#include <span>

#include "engine/display/display_object.h"

namespace dz {

/// Takes the object's body away; a group without one passes that on to its children. The objects stay.
void removeAllChildrenPhysics(DisplayObject& object);

/// The common centre of mass of those that are alive and have a body. Throws when none has.
Vec2 getMassCenter(std::span<const Handle<DisplayObject>> objects);

}  // namespace dz
