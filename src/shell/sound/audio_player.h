#pragma once

#include "shell/sound/sound_handle.h"

namespace dz {

/// A sound that is held for as long as `play` keeps being called, by repeating its middle part. It pauses shortly after
/// the calls stop. Owned by whoever asks for the sound.
class AudioPlayer : public Owner {
public:
    /// The sound must be loaded.
    explicit AudioPlayer(std::string id);
    ~AudioPlayer() override;

    void play();
    /// Moves the volume a fifth of the way to `level`.
    void setSpeed(double level);
    void stop();
    bool isPlaying() const { return isPlaying_; }

private:
    static constexpr Millis HOLD = 150ms;

    void enterFrame();

    std::string id_;
    Millis duration_;  ///< Of one pass, before the sound is moved back to `seekTime_`.
    Millis seekTime_;
    Millis limitTimer_ = HOLD;
    Millis timePast_{};
    bool isPlaying_ = false;
    SoundHandle soundController_;
};

}  // namespace dz
