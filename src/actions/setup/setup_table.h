/*
 * Gathers the registration functions of the setup scripts, each defined in its own source file,
 * behind the single call `addSetupTable`.
 */
#pragma once

namespace dz {

class ActionRegistry;

void addObjectScripts(ActionRegistry& registry);
void addGoalHintScript(ActionRegistry& registry);
void addRoadBlockScript(ActionRegistry& registry);

/// Scripts that prepare single objects.
inline void addSetupTable(ActionRegistry& registry) {
    addObjectScripts(registry);
    addGoalHintScript(registry);
    addRoadBlockScript(registry);
}

}  // namespace dz
