#pragma once

namespace dz {

class ActionRegistry;

void addControlActions(ActionRegistry& registry);
void addVehicleActions(ActionRegistry& registry);
void addArmActions(ActionRegistry& registry);
/// Types that no level may use at present, and that the app therefore leaves out.
void addUnlistedControlActions(ActionRegistry& registry);

/// Commanding the child's vehicle.
inline void addControlTable(ActionRegistry& registry) {
    addControlActions(registry);
    addVehicleActions(registry);
    addArmActions(registry);
}

}  // namespace dz
