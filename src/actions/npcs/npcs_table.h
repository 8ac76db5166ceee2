#pragma once

namespace dz {

class ActionRegistry;

void addNpcCarActions(ActionRegistry& registry);
void addNpcMachineScripts(ActionRegistry& registry);
void addSwitchScripts(ActionRegistry& registry);

/// The level's own vehicles and machines, and choosing what to drive.
inline void addNpcsTable(ActionRegistry& registry) {
    addNpcCarActions(registry);
    addNpcMachineScripts(registry);
    addSwitchScripts(registry);
}

}  // namespace dz
