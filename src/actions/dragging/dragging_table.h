#pragma once

namespace dz {

class ActionRegistry;

void addDragActions(ActionRegistry& registry);

/// Pulling bodies about with fingers.
inline void addDraggingTable(ActionRegistry& registry) {
    addDragActions(registry);
}

}  // namespace dz
