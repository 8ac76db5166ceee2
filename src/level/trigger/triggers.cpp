/*
 * Binds level objects to the keys of their action lists and runs those lists when a trigger is
 * emitted. The matching for both hasRegistered and emit is done in keysFor. Lists are looked up by
 * key only at the moment of emitting, so a list changed after add runs in its new form.
 */
#include "level/trigger/triggers.h"

#include "engine/display/display_object.h"
#include "level/action/level_action.h"

namespace dz {

void TriggerRegistry::add(DisplayObject& object, const std::string& key, Trigger trigger, TouchedSide side) {
    std::vector<Binding>& bindings = bindings_[&object];
    // One binding for each key of an object: adding a key again replaces its trigger and side and
    // puts it last in the running order.
    std::erase_if(bindings, [&](const Binding& binding) { return binding.key == key; });
    bindings.push_back({object, key, trigger, side});
}

bool TriggerRegistry::hasRegistered(const DisplayObject& object, Trigger trigger, TouchedSide side) const {
    return !keysFor(object, trigger, side).empty();
}

void TriggerRegistry::emit(DisplayObject& object, Trigger trigger, TouchedSide side) const {
    // Gathered first: an action may clear this registry or rebuild the object's lists.
    ActionList actions;
    for (const std::string& key : keysFor(object, trigger, side)) {
        const ActionList& list = object.ensure<ObjectActions>().byKey[key];
        actions.insert(actions.end(), list.begin(), list.end());
    }
    for (const auto& action : actions) action->execute();
}

void TriggerRegistry::clear(const DisplayObject& object, Trigger trigger) {
    const auto found = bindings_.find(&object);
    if (found == bindings_.end()) return;
    std::erase_if(found->second, [&](const Binding& binding) { return binding.trigger == trigger; });
}

std::vector<std::string> TriggerRegistry::keysFor(const DisplayObject& object, Trigger trigger,
                                                  TouchedSide side) const {
    std::vector<std::string> keys;
    const auto found = bindings_.find(&object);
    if (found == bindings_.end()) return keys;
    for (const Binding& binding : found->second) {
        // Sides must be equal, so Any finds only bindings added with Any, not those for Left or
        // Top.
        if (binding.object && binding.trigger == trigger && binding.side == side) keys.push_back(binding.key);
    }
    return keys;
}

}  // namespace dz
