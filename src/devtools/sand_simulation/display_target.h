#pragma once

#include "engine/core/owner.h"
#include "engine/core/vec2.h"
#include "engine/display/group.h"

namespace dz {

/// Where the elements of a matrix draw themselves: the group of their circles, and what is added to every element's
/// pixel position.
struct DisplayTarget {
    Handle<Group> parent;
    Vec2 offset;
};

}  // namespace dz
