/*
 * Starts each sound by name and keeps only the music's handle, so the caller of `cut` must keep
 * the handle it gets in order to end the loop.
 */
#include "game/models/sound_manager.h"

#include "shell/sound/sound_loader.h"

namespace dz {

SoundHandle SmallSoundManager::tap() {
    return soundLoader().play("touch");
}

SoundHandle SmallSoundManager::startBg() {
    bg_ = soundLoader().play("bg");
    return bg_;
}

void SmallSoundManager::stopBg() {
    if (bg_) bg_.stop();
}

SoundHandle SmallSoundManager::cut() {
    return soundLoader().play("cut", {.loops = LOOP_FOREVER});
}

}  // namespace dz
