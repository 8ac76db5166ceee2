/*
 * Gathers the registration of the flow actions: addFlowTable calls the function of each group, so
 * a new group needs a declaration and a call here.
 */
#pragma once

namespace dz {

class ActionRegistry;

void addLogicActions(ActionRegistry& registry);
void addContactActions(ActionRegistry& registry);
void addEventActions(ActionRegistry& registry);
void addObjectActions(ActionRegistry& registry);
void addTipActions(ActionRegistry& registry);

/// Variables, conditions, counters, events and plain object state.
inline void addFlowTable(ActionRegistry& registry) {
    addLogicActions(registry);
    addContactActions(registry);
    addEventActions(registry);
    addObjectActions(registry);
    addTipActions(registry);
}

}  // namespace dz
