#pragma once

namespace dz {

class ActionRegistry;

void addCameraActions(ActionRegistry& registry);
void addCameraScripts(ActionRegistry& registry);

/// Steering the camera, and a level's opening guide.
inline void addCameraTable(ActionRegistry& registry) {
    addCameraActions(registry);
    addCameraScripts(registry);
}

}  // namespace dz
