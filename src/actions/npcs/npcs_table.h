#pragma once

namespace dz {

class ActionRegistry;

void addSwitchScripts(ActionRegistry& registry);

/// The level's own machines, and choosing what to drive.
inline void addNpcsTable(ActionRegistry& registry) {
    addSwitchScripts(registry);
}

}  // namespace dz
