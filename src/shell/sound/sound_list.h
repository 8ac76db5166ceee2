#pragma once

#include "shell/sound/sound_entry.h"

namespace dz {

/// The sounds that load themselves at their first play.
SoundList staticSounds();

/// The sounds that a scene or a game loads by id prefix: "cut" (building), "gallery" and "car" (driving).
SoundList dynamicSounds();

}  // namespace dz
