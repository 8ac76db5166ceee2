#pragma once

namespace dz {

class ActionRegistry;

void addInsertActions(ActionRegistry& registry);
void addLoadAction(ActionRegistry& registry);
void addMiniGameActions(ActionRegistry& registry);

/// Loading levels and pieces, and talking to their games.
inline void addLoadingTable(ActionRegistry& registry) {
    addInsertActions(registry);
    addLoadAction(registry);
    addMiniGameActions(registry);
}

}  // namespace dz
