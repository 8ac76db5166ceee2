#pragma once

#include <string>

#include "engine/audio/audio.h"

namespace dz {

/// One playback of a sound id. Copy it and keep it freely: once that playback has ended it controls nothing.
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(std::string id, double initVolume, Playback playback)
        : id_(std::move(id)), initVolume_(initVolume), playback_(playback) {}

    /// Whether a sound was started at all.
    explicit operator bool() const { return static_cast<bool>(playback_); }
    /// True while paused, too.
    bool isPlaying() const;

    const std::string& id() const { return id_; }
    double initVolume() const { return initVolume_; }
    /// 0 once the playback has ended.
    int channel() const { return isPlaying() ? playback_.channel : 0; }

    void pause() const;
    void resume() const;
    void stop() const;
    void fade(Millis time, double volume) const;
    /// Fades to silence and stops.
    void fadeOut(Millis time) const;
    /// 1 is the normal pitch and speed.
    void setSpeed(double pitch) const;

private:
    std::string id_;
    double initVolume_ = 0;
    Playback playback_;
};

}  // namespace dz
