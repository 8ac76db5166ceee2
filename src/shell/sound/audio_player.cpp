/*
 * Keeps a loaded sound going while `play` is called again and again. Each call refills a countdown
 * that `enterFrame` runs down; when it runs out the sound is paused, and the next `play` resumes
 * it. A second clock moves the sound back to `seekTime_` after each pass.
 */
#include "shell/sound/audio_player.h"

#include "engine/engine.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

constexpr Millis ATTACK = 200ms;
constexpr double HELD_SHARE = 0.75;
constexpr double VOLUME_STEP = 0.2;

}  // namespace

AudioPlayer::AudioPlayer(std::string id) : id_(std::move(id)) {
    const ClipPlayer::Clip* clip = soundLoader().findSound(id_);
    require(clip, "sound {} is not loaded", id_);
    // A clip of 2000 ms plays from 0 to 1500 ms, then repeats from 200 to 1700 ms.
    duration_ = clip->handle->duration * HELD_SHARE;
    seekTime_ = clip->handle->duration > ATTACK ? ATTACK : 0ms;
    engine().onFrame(*this, [this] { enterFrame(); });
}

// A paused sound would keep its channel for ever.
AudioPlayer::~AudioPlayer() {
    soundController_.stop();
}

void AudioPlayer::play() {
    if (!isPlaying_) soundController_.resume();
    isPlaying_ = true;
    limitTimer_ = HOLD;
    // A paused sound counts as playing, so a new playback starts only when there is none or the
    // last one has ended.
    if (!soundController_.isPlaying()) soundController_ = soundLoader().play(id_);
}

void AudioPlayer::setSpeed(double level) {
    const int channel = soundController_.channel();
    // From 0 towards 1, successive calls give about 0.2, 0.36 and 0.488.
    audio().setVolume(channel, std::lerp(audio().volume(channel), level, VOLUME_STEP));
}

void AudioPlayer::stop() {
    soundLoader().stop(id_);
    isPlaying_ = false;
    limitTimer_ = HOLD;
    soundController_ = {};
}

void AudioPlayer::enterFrame() {
    if (!soundController_ || !isPlaying_) return;
    limitTimer_ -= FRAME_TIME;
    if (hasReached(0ms, limitTimer_)) {
        limitTimer_ = HOLD;
        isPlaying_ = false;
        soundController_.pause();
        return;
    }
    timePast_ += FRAME_TIME;
    if (hasReached(timePast_, duration_)) {
        timePast_ = 0ms;
        audio().seek(soundController_.channel(), seekTime_);
    }
}

}  // namespace dz
