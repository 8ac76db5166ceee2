#pragma once

namespace dz {

class ActionRegistry;

void addControlActions(ActionRegistry& registry);

/// Commanding the child's vehicle and the level's own.
inline void addControlTable(ActionRegistry& registry) {
    addControlActions(registry);
}

}  // namespace dz
