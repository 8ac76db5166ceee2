#pragma once

namespace dz {

class ActionRegistry;

void addLiquidActions(ActionRegistry& registry);
void addSprayActions(ActionRegistry& registry);
void addWaterActions(ActionRegistry& registry);
void addWeatherActions(ActionRegistry& registry);

/// Liquid, sand, spray, dust, open water, rain and snow.
inline void addElementsTable(ActionRegistry& registry) {
    addLiquidActions(registry);
    addSprayActions(registry);
    addWaterActions(registry);
    addWeatherActions(registry);
}

}  // namespace dz
