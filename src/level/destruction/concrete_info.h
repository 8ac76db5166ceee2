#pragma once

#include <vector>

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;
class LiquidSystem;

/// Attached to a pit that the mixer can fill.
struct ConcreteInfo {
    /// The pit is full when concrete surrounds them all.
    std::vector<Handle<DisplayObject>> concreteCheckPoints;
    /// What the paving replaces.
    Handle<DisplayObject> concreteRegion;
};

/// Whether liquid lies on all four sides of `point`, within reach of the region's box.
bool isStrictCrammed(const LiquidSystem& liquid, const DisplayObject& region, const DisplayObject& point);

}  // namespace dz
