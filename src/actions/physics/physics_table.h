#pragma once

namespace dz {

class ActionRegistry;

void addBodyActions(ActionRegistry& registry);
void addJointActions(ActionRegistry& registry);

/// Changing bodies and joints.
inline void addPhysicsTable(ActionRegistry& registry) {
    addBodyActions(registry);
    addJointActions(registry);
}

}  // namespace dz
