#pragma once

#include <vector>

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;

/// Attached to a pit that the mixer can fill.
struct ConcreteInfo {
    /// The pit is full when concrete surrounds them all.
    std::vector<Handle<DisplayObject>> concreteCheckPoints;
    /// What the paving replaces.
    Handle<DisplayObject> concreteRegion;
};

}  // namespace dz
