#pragma once

namespace dz {

class ActionRegistry;

void addMissionScripts(ActionRegistry& registry);
void addTipScripts(ActionRegistry& registry);

/// Checking that a job is done, and showing what it is.
inline void addMissionsTable(ActionRegistry& registry) {
    addMissionScripts(registry);
    addTipScripts(registry);
}

}  // namespace dz
