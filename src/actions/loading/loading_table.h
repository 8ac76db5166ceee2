#pragma once

namespace dz {

class ActionRegistry;

void addLoadAction(ActionRegistry& registry);

/// Loading levels and pieces.
inline void addLoadingTable(ActionRegistry& registry) {
    addLoadAction(registry);
}

}  // namespace dz
