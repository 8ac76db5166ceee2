#pragma once

#include "shell/sound/sound_handle.h"

namespace dz {

/// A handful of sounds for a small game of its own: the tap, the music and the looping cut. Everything it plays goes
/// through the sound registry; it loads nothing of its own.
class SmallSoundManager {
public:
    void init() {}
    void removeSelf() {}

    SoundHandle tap();
    /// Remembers the music, for `stopBg`.
    SoundHandle startBg();
    void stopBg();
    /// Loops until stopped.
    SoundHandle cut();

private:
    SoundHandle bg_;
};

}  // namespace dz
