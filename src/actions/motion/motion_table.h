/*
 * Gathers the sliding, turning and pushing actions behind one call, so that a registry receives
 * all three groups together.
 */
#pragma once

namespace dz {

class ActionRegistry;

void addSlideActions(ActionRegistry& registry);
void addTurnActions(ActionRegistry& registry);
void addPushActions(ActionRegistry& registry);

/// Sliding, turning and pushing objects.
inline void addMotionTable(ActionRegistry& registry) {
    addSlideActions(registry);
    addTurnActions(registry);
    addPushActions(registry);
}

}  // namespace dz
