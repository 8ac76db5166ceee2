/*
 * Passes each command to `audio()` for the channel of this playback. Every call looks the channel
 * up afresh and gets 0 once the playback has ended, so a later sound there is left alone.
 */
#include "shell/sound/sound_handle.h"

namespace dz {

bool SoundHandle::isPlaying() const {
    return audio().isActive(playback_);
}

void SoundHandle::pause() const {
    audio().pause(channel());
}

void SoundHandle::resume() const {
    audio().resume(channel());
}

void SoundHandle::stop() const {
    audio().stop(channel());
}

void SoundHandle::fade(Millis time, double volume) const {
    audio().fade(channel(), time, volume);
}

void SoundHandle::fadeOut(Millis time) const {
    audio().fadeOut(channel(), time);
}

void SoundHandle::setSpeed(double pitch) const {
    audio().setPitch(channel(), pitch);
}

}  // namespace dz
