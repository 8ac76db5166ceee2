/*
 * Plays sounds on a fixed row of channels, through voices that a replaceable output supplies.
 * play() puts a Playing on an idle channel, and applyToVoice() combines the settings of channel,
 * playback and master into what the voice hears. Once a frame update() moves fades and playing
 * times on and finds the voices that have run out. Every ending passes through end(), which frees
 * the channel at once but queues the Playing, so that its callbacks run from update() and not
 * inside the call that stopped it.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/silent_output.h"
#include "engine/engine.h"

namespace dz {
namespace {

constexpr double MIN_PITCH = 0.01;
constexpr double MAX_PITCH = 8;

double clampVolume(double volume) {
    return std::clamp(volume, 0.0, 1.0);
}

}  // namespace

// The channel's volume is already the target of a plain fade: from 1 to 0.2 over 400 ms, the gain
// after 100 ms is 0.8. A fade-out heads for 0 instead and leaves the volume alone, which is how
// the channel gets it back. A fade without length is at its end straight away.
double Audio::Channel::gain() const {
    if (!fade) return volume;
    const double progress = fade->time > 0ms ? std::min(fade->elapsed / fade->time, 1.0) : 1;
    return std::lerp(fade->from, fade->stopsAtEnd ? 0 : volume, progress);
}

void Audio::applyToVoice(Channel& channel) const {
    if (!channel.playing) return;
    Playing& playing = *channel.playing;
    playing.voice->setGain(channel.gain() * masterVolume_);
    // Only the product is limited here, and the factors keep their values. Pitch 8 at speed 2
    // plays at 8, and going back to speed 1 changes nothing.
    playing.voice->setPitch(std::clamp(channel.pitch * playing.rate * playing.speed, MIN_PITCH, MAX_PITCH));
}

Audio::Audio() : output_(std::make_unique<SilentOutput>()) {
    // Each frame counts as one FRAME_TIME, so fades and limits are measured in frames, not by a
    // clock.
    engine().onPhase(Phase::Completions).connect(*this, [this] { update(FRAME_TIME); });
    engine().onSystemEvent.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Suspend || event == SystemEvent::Resume) setSuspended(event == SystemEvent::Suspend);
    });
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    if (!output) return;
    // The voices come from the old output, so they must be gone before it is. Their completions
    // stay queued and are still delivered.
    stopAll();
    output_ = std::move(output);
}

std::shared_ptr<Sound> Audio::loadSound(const std::filesystem::path& file) {
    return output_->load(file, nullptr, Sound::Kind::Whole);
}

std::shared_ptr<Sound> Audio::loadStream(const std::filesystem::path& file) {
    return output_->load(file, nullptr, Sound::Kind::Stream);
}

std::shared_ptr<Sound> Audio::loadSoundFromBytes(std::string bytes, const std::filesystem::path& name) {
    return output_->load(name, std::make_shared<const std::string>(std::move(bytes)), Sound::Kind::Whole);
}

std::shared_ptr<Sound> Audio::loadStreamFromBytes(std::string bytes, const std::filesystem::path& name) {
    return output_->load(name, std::make_shared<const std::string>(std::move(bytes)), Sound::Kind::Stream);
}

// Nothing about the channel changes until a voice has started, so a refused call leaves its volume
// and fade as they were. When no channel is free the number is 0, for which find() gives null.
Playback Audio::play(const std::shared_ptr<Sound>& sound, const PlayOptions& options) {
    const int number = options.channel != 0 ? options.channel : findFreeChannel();
    Channel* channel = find(number);
    if (!sound || !channel || channel->playing) return {};
    auto voice = output_->start(sound, options.loops);
    if (!voice) return {};

    if (options.volume) channel->volume = clampVolume(*options.volume);
    channel->fade.reset();
    if (options.fadeIn > 0ms) channel->fade = Fade{.from = 0, .time = options.fadeIn};
    channel->playing =
        std::make_unique<Playing>(Playback{number, ++lastSerial_}, sound, std::move(voice), options.duration);
    // Volume and fade are set by now, so a sound that fades in starts at gain 0. The pause state
    // follows, which also holds the new voice if the app is suspended.
    applyToVoice(*channel);
    setPaused(number, false);
    return channel->playing->playback;
}

// A playback that has ended but waits in the queue can still be listened to. Once its delivery has
// begun it is found in neither place, and the ticket is empty.
Ticket Audio::onComplete(const Owner& owner, Playback playback, std::function<void(const SoundEnd&)> callback) {
    if (isActive(playback)) return find(playback.channel)->playing->onEnd.connect(owner, std::move(callback));
    for (const auto& ended : ended_) {
        if (ended->playback == playback) return ended->onEnd.connect(owner, std::move(callback));
    }
    return {};
}

bool Audio::isActive(Playback playback) const {
    // The serial tells an old playback from a newer one on the same channel.
    return isChannelActive(playback.channel) && find(playback.channel)->playing->playback == playback;
}

bool Audio::isChannelActive(int channel) const {
    return find(channel) && find(channel)->playing;
}

bool Audio::isChannelPaused(int channel) const {
    return isChannelActive(channel) && find(channel)->playing->isPaused;
}

int Audio::findFreeChannel() const {
    for (int channel = RESERVED_CHANNELS + 1; channel <= CHANNELS; ++channel) {
        if (!isChannelActive(channel)) return channel;
    }
    return 0;
}

const Sound* Audio::soundOn(int channel) const {
    return isChannelActive(channel) ? find(channel)->playing->sound.get() : nullptr;
}

void Audio::stop(int channel) {
    if (isChannelActive(channel)) end(*find(channel));
}

void Audio::stop(const Sound& sound) {
    for (int channel = 1; channel <= CHANNELS; ++channel) {
        // Sounds are compared by address, so a separate Sound object with the same contents would
        // play on.
        if (soundOn(channel) == &sound) stop(channel);
    }
}

void Audio::stopAll() {
    for (int channel = 1; channel <= CHANNELS; ++channel) stop(channel);
}

void Audio::pause(int channel) {
    setPaused(channel, true);
}

void Audio::resume(int channel) {
    setPaused(channel, false);
}

void Audio::seek(int channel, Millis position) {
    // The playing time is not touched, so a limit goes on counting time played, not the position
    // in the sound.
    if (isChannelActive(channel)) find(channel)->playing->voice->seek(position);
}

double Audio::volume(int channel) const {
    return find(channel) ? find(channel)->gain() : 0;
}

void Audio::setVolume(int number, double volume) {
    Channel* channel = find(number);
    if (!channel) return;
    channel->volume = clampVolume(volume);
    // During a fade-out only the stored volume changes, and it is heard from the next playback on.
    if (!channel->isFadingOut()) channel->fade.reset();
    applyToVoice(*channel);
}

double Audio::pitch(int channel) const {
    return find(channel) ? find(channel)->pitch : 1;
}

void Audio::setPitch(int number, double pitch) {
    Channel* channel = find(number);
    // A NaN would pass through std::clamp, since every comparison with it is false.
    if (!channel || std::isnan(pitch)) return;
    channel->pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    applyToVoice(*channel);
}

void Audio::fade(int number, Millis time, double volume) {
    Channel* channel = find(number);
    if (!channel) return;
    // The gain is read before the fade and the volume are replaced, so a new fade goes on from the
    // level now heard, without a jump. It also takes the place of a fade-out, and the sound then
    // no longer stops.
    channel->fade = Fade{.from = channel->gain(), .time = time};
    channel->volume = clampVolume(volume);
}

// Only a request that ends sooner replaces a running fade-out. With 200 ms left, asking for 300 is
// ignored, while 50 starts a new glide from the present gain.
void Audio::fadeOut(int number, Millis time) {
    if (!isChannelActive(number)) return;
    Channel& channel = *find(number);
    // Asking again every frame must not put the end off.
    if (channel.isFadingOut() && channel.fade->time - channel.fade->elapsed <= time) return;
    channel.fade = Fade{.from = channel.gain(), .time = time, .stopsAtEnd = true};
}

void Audio::stopAfter(int channel, Millis delay) {
    if (!isChannelActive(channel)) return;
    Playing& playing = *find(channel)->playing;
    // Counted from the time played so far: 500 ms in, a delay of 200 sets the limit to 700. It
    // replaces the limit given to play(), and a negative delay counts as 0.
    playing.limit = playing.elapsed + std::max(delay, Millis{});
}

void Audio::setMasterVolume(double volume) {
    if (std::isnan(volume)) return;
    masterVolume_ = clampVolume(volume);
    for (Channel& channel : channels_) applyToVoice(channel);
}

double Audio::sampleRate(int channel) const {
    if (!isChannelActive(channel)) return 0;
    const Playing& playing = *find(channel)->playing;
    return playing.rate * playing.sound->sampleRate;
}

void Audio::setSampleRate(int channel, double samplesPerSecond) {
    // Written as a negation so that NaN is turned away along with zero and negative rates.
    if (!isChannelActive(channel) || !(samplesPerSecond > 0)) return;
    Playing& playing = *find(channel)->playing;
    // Kept as a ratio: 22050 for a sound of 44100 gives 0.5. The lower bound of 1 prevents a
    // division by zero.
    playing.rate = samplesPerSecond / std::max(playing.sound->sampleRate, 1);
    applyToVoice(*find(channel));
}

double Audio::speed(int channel) const {
    return isChannelActive(channel) ? find(channel)->playing->speed : 1;
}

void Audio::setSpeed(int channel, double speed) {
    if (!isChannelActive(channel) || !(speed > 0)) return;
    find(channel)->playing->speed = speed;
    applyToVoice(*find(channel));
}

void Audio::setSuspended(bool isSuspended) {
    isSuspended_ = isSuspended;
    // Passes each channel its own pause state again, so that setPaused() combines it with the flag
    // just set.
    for (int channel = 1; channel <= CHANNELS; ++channel) setPaused(channel, isChannelPaused(channel));
}

void Audio::update(Millis elapsed) {
    for (Channel& channel : channels_) advance(channel, elapsed);
    // What these callbacks stop waits for the next frame.
    for (size_t due = ended_.size(); due > 0; --due) {
        // Taken out of the queue before the callbacks run, because they may stop other sounds and
        // so add to it. The channel is already free, and a callback may play on it again.
        const std::unique_ptr<Playing> ended = std::move(ended_.front());
        ended_.pop_front();
        const bool completed = ended->hasPlayedOut || hasReached(ended->elapsed, ended->sound->duration);
        engine().guarded([&] { ended->onEnd.emit({ended->playback, ended->sound, completed}); });
    }
}

Audio::Channel* Audio::find(int channel) {
    // Channels 1 to 32 map to indices 0 to 31; 0 and 33 give null.
    return channel >= 1 && channel <= CHANNELS ? &channels_[channel - 1] : nullptr;
}

const Audio::Channel* Audio::find(int channel) const {
    return channel >= 1 && channel <= CHANNELS ? &channels_[channel - 1] : nullptr;
}

void Audio::setPaused(int channel, bool isPaused) {
    if (!isChannelActive(channel)) return;
    Playing& playing = *find(channel)->playing;
    playing.isPaused = isPaused;
    // The voice is held for either reason, but only the channel's own pause is remembered.
    playing.voice->setPaused(isPaused || isSuspended_);
}

// Fades move on even on an idle or paused channel, while playing time counts only when the sound
// is really running. The gain is applied before the fade is dropped, so the voice gets the exact
// final level.
void Audio::advance(Channel& channel, Millis elapsed) {
    if (channel.fade) {
        channel.fade->elapsed += elapsed;
        applyToVoice(channel);
        if (hasReached(channel.fade->elapsed, channel.fade->time)) {
            // There is always a playback to end here: fadeOut() needs an active channel, and end()
            // clears the fade along with the playback.
            if (channel.isFadingOut()) end(channel);
            channel.fade.reset();
        }
    }
    if (!channel.playing) return;
    Playing& playing = *channel.playing;
    if (!playing.isPaused && !isSuspended_) playing.elapsed += elapsed;
    playing.hasPlayedOut = !playing.voice->update(elapsed);
    if (playing.hasPlayedOut || (playing.limit && hasReached(playing.elapsed, *playing.limit))) end(channel);
}

// Needs a channel that is playing. Moving the Playing out leaves a null pointer behind, which is
// what marks the channel as idle.
void Audio::end(Channel& channel) {
    channel.fade.reset();
    channel.playing->voice.reset();
    ended_.push_back(std::move(channel.playing));
}

Audio& audio() {
    return engine().service<Audio>();
}

}  // namespace dz
