#pragma once

namespace dz {

class ActionRegistry;

void addSpineAction(ActionRegistry& registry);
void addFrameAnimationActions(ActionRegistry& registry);

/// Skeletons in place of level objects, and frame animations.
inline void addAnimationTable(ActionRegistry& registry) {
    addSpineAction(registry);
    addFrameAnimationActions(registry);
}

}  // namespace dz
