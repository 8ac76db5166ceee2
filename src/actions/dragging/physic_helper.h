#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

namespace physic_helper {

/// Whether a point on the stage lies within the outline of the object's body.
bool isOnBody(Vec2 point, const DisplayObject& object);
/// The objects whose bodies enclose a point of the bodies' space.
std::vector<Handle<DisplayObject>> queryRegion(Vec2 point);

}  // namespace physic_helper
}  // namespace dz
