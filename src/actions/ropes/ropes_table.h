#pragma once

namespace dz {

class ActionRegistry;

void addRopeActions(ActionRegistry& registry);

/// Belts and ropes.
inline void addRopesTable(ActionRegistry& registry) {
    addRopeActions(registry);
}

}  // namespace dz
