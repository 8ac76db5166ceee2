#pragma once

namespace dz {

class ActionRegistry;

void addAudioActions(ActionRegistry& registry);
void addOverlayActions(ActionRegistry& registry);

/// Sound, music, clouds and darkness.
inline void addAmbienceTable(ActionRegistry& registry) {
    addAudioActions(registry);
    addOverlayActions(registry);
}

}  // namespace dz
