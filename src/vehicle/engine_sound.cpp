/*
 * Keeps a single engine loop entry, swapping its file, type and volume only when the sound's name
 * differs.
 */
#include "vehicle/engine_sound.h"

#include "bricks/tables/car_sound_info.h"
#include "shell/sound/sound_loader.h"

namespace dz {

void loadEngineSound(const SoundRecord& sound) {
    SoundEntry* entry = soundLoader().getInfo(ENGINE_SOUND);
    if (entry->name != sound.name) {
        // Stopping and removing come first, while the entry still describes the old sound.
        soundLoader().stop(ENGINE_SOUND);
        soundLoader().remove(ENGINE_SOUND);
        entry->name = sound.name;
        entry->type = sound.type == static_cast<int>(SoundType::Wav) ? SoundType::Wav : SoundType::Mp3;
        entry->volume = sound.volume.value_or(1);
    }
    soundLoader().load(ENGINE_SOUND);
}

}  // namespace dz
