#pragma once

namespace dz {

class ActionRegistry;

void addDevActions(ActionRegistry& registry);

/// What the developers try level machinery out with.
inline void addDevTable(ActionRegistry& registry) {
    addDevActions(registry);
}

}  // namespace dz
