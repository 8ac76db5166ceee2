#pragma once

namespace dz {

class ActionRegistry;

void addObjectScripts(ActionRegistry& registry);
void addGoalHintScript(ActionRegistry& registry);

/// Scripts that prepare single objects.
inline void addSetupTable(ActionRegistry& registry) {
    addObjectScripts(registry);
    addGoalHintScript(registry);
}

}  // namespace dz
