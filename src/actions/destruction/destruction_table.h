/*
 * Puts the breaking and terrain registrations behind one inline call, so that callers need just
 * addDestructionTable.
 */
#pragma once

namespace dz {

class ActionRegistry;

void addBreakingActions(ActionRegistry& registry);
void addTerrainActions(ActionRegistry& registry);

/// Breaking, digging and flattening.
inline void addDestructionTable(ActionRegistry& registry) {
    addBreakingActions(registry);
    addTerrainActions(registry);
}

}  // namespace dz
