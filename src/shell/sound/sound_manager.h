#pragma once

#include "shell/sound/sound_handle.h"

namespace dz {

/// The sounds that all screens share: the tap, the page flip and the menus' music, which plays on across scene changes.
/// Every scene has one; anything without a scene makes its own.
class SceneSoundManager {
public:
    virtual ~SceneSoundManager() = default;

    /// Loads the manager's own sounds.
    virtual void init() {}
    /// Unloads them.
    virtual void destroy() {}

    void tap();
    void flip();

    /// Starts the music unless it is playing or switched off. Answers the music that this manager last started.
    SoundHandle startCommonBg();
    /// Starts the music if need be, and turns it down.
    void fadeCommonBg(double volume = 0.3);
    void restoreCommonBg();
    void stopCommonBg();

    /// Stops every sound of the app.
    void stopAll();
    void removeSelf() { stopAll(); }

private:
    SoundHandle music_;
};

}  // namespace dz
