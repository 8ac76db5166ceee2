#pragma once

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;

/// Attached to the target of `add_goal_hint`.
struct GoalHint {
    /// The pulsing picture of the vehicle that belongs there.
    Handle<DisplayObject> ghost;
};

}  // namespace dz
