/*
 * Plays loaded sounds on a bank of channels numbered from 1, on top of the engine's audio. Loading
 * files a sound in sounds_ under its path, and play, dispose and getDuration find it by that path.
 * A successful play fills a channel, which stays taken until free empties it after the sound's
 * end, a stop, a fade-out or a dispose. As an argument, channel 0 mostly means the whole bank; as
 * a result it means none. Bad arguments are logged through refuse and answered with a neutral
 * value.
 */
#include "online/media/mixer_audio.h"

#include <cmath>
#include <numeric>
#include <source_location>

#include "engine/engine.h"
#include "foundation/log.h"
#include "online/link.h"

namespace dz {
namespace {

constexpr std::string_view OUT_OF_RANGE = "Error: Audio channel not in range.";
// Holds only when fadeOut is called without options. Options whose time is empty are refused.
constexpr Millis FADE_TIME = 1000ms;

/// Says why a call was refused, with the caller's place, when the debug switch is on.
void refuse(std::string_view message, std::string_view path = {},
            std::source_location caller = std::source_location::current()) {
    if constexpr (!MixerAudio::DEBUG_MESSAGES) return;
    logger().info(path.empty() ? std::string(message) : fmt::format("{} {}", message, path));
    logger().info(fmt::format("{}:{} {}", caller.file_name(), caller.line(), caller.function_name()));
}

bool isNumber(std::optional<double> value) {
    // NaN counts as a missing value. It would slip through the volume limits, since each
    // comparison with it is false.
    return value && !std::isnan(*value);
}

bool inBank(int channel) {
    return channel >= 1 && channel <= MixerAudio::CHANNELS;
}

bool inBankOrAll(int channel) {
    // For calls in which 0 means every channel. Calls that need one particular channel use inBank.
    return channel >= 0 && channel <= MixerAudio::CHANNELS;
}

}  // namespace

double MixerAudio::Channel::clamped(double value) const {
    // Limits of 0.2 and 0.8 turn 1 into 0.8 and 0.1 into 0.2. The limits are set one at a time and
    // may cross, for which std::clamp is undefined; here the upper one is simply tested first.
    return value > maxVolume ? maxVolume : value < minVolume ? minVolume : value;
}

// Loading.

std::optional<std::string> MixerAudio::loadSound(const std::string& path, Directory directory) {
    // The comma runs refuse first and then returns the value after it. Refusals throughout the
    // class are written this way.
    if (path.empty()) return refuse("Error: Must provide a valid path for audio file."), std::nullopt;
    if (sounds_.contains(path)) return path;
    return load(path, audio().loadSound(engine().directories().resolve(path, directory)));
}

std::optional<std::string> MixerAudio::loadStream(const std::string& path, Directory directory) {
    if (path.empty()) return refuse("Error: Must provide a valid path for audio file."), std::nullopt;
    // A path that is loaded already keeps its kind: after loadSound it does not become a stream
    // here.
    if (sounds_.contains(path)) return path;
    return load(path, audio().loadStream(engine().directories().resolve(path, directory)));
}

std::optional<std::string> MixerAudio::loadSoundFromArchive(const std::string& path,
                                                            const std::optional<std::string>& bytes) {
    return loadBytes(path, bytes, false);
}

std::optional<std::string> MixerAudio::loadStreamFromArchive(const std::string& path,
                                                             const std::optional<std::string>& bytes) {
    return loadBytes(path, bytes, true);
}

std::optional<std::string> MixerAudio::load(const std::string& path, std::shared_ptr<Sound> sound) {
    if (!sound) return refuse("Error: Could not load audio file:", path), std::nullopt;
    // Read before the next line moves the pointer away and leaves it empty.
    const bool isStream = sound->kind == Sound::Kind::Stream;
    sounds_.emplace(path, Loaded{.wavObj = std::move(sound), .isStream = isStream});
    return path;
}

std::optional<std::string> MixerAudio::loadBytes(const std::string& path, const std::optional<std::string>& bytes,
                                                 bool isStream) {
    if (path.empty()) return refuse("Error: Must provide a valid path for audio file."), std::nullopt;
    if (sounds_.contains(path)) return path;
    // No bytes at all is only logged here, while bytes that cannot be turned into a sound are also
    // reported to the service.
    if (!bytes) {
        const std::string_view message = isStream ? "Error: Missing audio(stream) file:" : "Error: Missing audio file:";
        return refuse(message, path), std::nullopt;
    }
    auto sound = isStream ? audio().loadStreamFromBytes(*bytes, path) : audio().loadSoundFromBytes(*bytes, path);
    if (!sound) {
        const std::string_view message =
            isStream ? "Error: Could not load(stream) audio file:" : "Error: Could not load audio file:";
        web_service::report("error", "mixer_audio", {.detail = fmt::format("{}, {}", message, path)});
        refuse("Error: Could not load audio file:", path);
        return std::nullopt;
    }
    return load(path, std::move(sound));
}

bool MixerAudio::dispose(const std::string& path) {
    if (path.empty()) return refuse("Error: Must provide valid audioHandle."), false;
    const auto loaded = sounds_.find(path);
    if (loaded == sounds_.end()) return false;
    audio().stop(*loaded->second.wavObj);
    for (int channel = 1; channel <= CHANNELS; ++channel) {
        // A sound that is not a stream may be on several channels at once, so the whole bank is
        // searched. The entry is erased only after the loop, which still compares with its wavObj.
        if (find(channel)->wavObj == loaded->second.wavObj) free(channel);
    }
    sounds_.erase(loaded);
    return true;
}

std::optional<std::int64_t> MixerAudio::getDuration(const std::string& path) const {
    if (path.empty()) return refuse("Error: Must provide a valid value for audioHandle"), std::nullopt;
    const auto loaded = sounds_.find(path);
    if (loaded == sounds_.end()) return refuse("Error: Audio not found, is it loaded?"), std::nullopt;
    // Rounded, not cut off: a count of 1499.6 gives 1500.
    return std::llround(loaded->second.wavObj->duration.count());
}

// Playing.

int MixerAudio::play(const std::string& path, const MixerPlayOptions& options) {
    if (path.empty()) return refuse("Error: Must provide a valid audio file name."), 0;
    const auto loaded = sounds_.find(path);
    if (loaded == sounds_.end()) return refuse("Error: Audio file must be loaded before playing:", path), 0;
    Loaded& sound = loaded->second;

    // A channel outside the bank, such as 0, asks for the lowest free one that is not reserved. A
    // reserved channel can be used only by naming it.
    const int number = inBank(options.channel) ? options.channel : findFreeChannel().value_or(0);
    // For a stream, a channel number in its entry means that it is playing or paused there. The
    // number is set further down and goes back to 0 in free.
    if (sound.isStream && inBank(sound.channel)) {
        return refuse("Warning: Stream sound cannot be shared simultaneously across multiple channels."), 0;
    }
    if (number == 0) return refuse("Error: No channels available to play audio."), 0;
    Channel& channel = *find(number);
    if (channel.wavObj) return refuse("Warning: Channel already in use."), 0;

    const bool fadesIn = options.fadein > 0ms;
    // The count belongs to this play alone: a looping switch left on the sound by an earlier play would make a later
    // single play repeat until it is stopped, and a count of 3 repeat for ever.
    const Playback voice = audio().play(
        sound.wavObj, {.channel = number,
                       .loops = options.loops < -1 ? 0 : options.loops,
                       .volume = fadesIn ? channel.minVolume : channel.volume,
                       .duration = options.duration > 0ms ? std::optional(options.duration) : std::nullopt});
    // The engine's own channel is busy with a sound that another player started.
    if (!voice) return refuse("Warning: Channel already in use."), 0;
    if (fadesIn) audio().fade(number, options.fadein, channel.volume);

    // The channel is filled in only once the engine has given a voice, so a refused play leaves it
    // free.
    channel.fileName = path;
    channel.wavObj = sound.wavObj;
    channel.state = State::Playing;
    channel.handleID = voice;
    sound.channel = number;
    // The rate is kept as it was before pitch, and setPitch always scales from it. At 44100 a
    // pitch of 2 gives 88200, and a later pitch of 0.5 gives 22050, not 44100.
    channel.sampleRate = audio().sampleRate(number);
    audio().setSampleRate(number, channel.sampleRate * options.pitch);

    // A play that ends by itself, or by its duration, frees its channel, unless the channel has moved on to another.
    audio().onComplete(*this, voice, [this, number, voice, onComplete = options.onComplete](const SoundEnd& end) {
        // The caller's callback runs while the channel still counts as taken. It may stop the
        // channel and start another play there, which then has a different handleID and is left
        // alone.
        if (onComplete) onComplete(end);
        if (find(number)->handleID == voice) free(number);
    });
    return number;
}

bool MixerAudio::stop(std::optional<int> channel) {
    if (!channel) {
        for (const Channel& each : channels_) {
            if (each.wavObj) audio().stop(*each.wavObj);
        }
        for (int each = 1; each <= CHANNELS; ++each) free(each);
        return true;
    }
    // Unlike in pause, 0 is not the whole bank here. Leaving the argument out stops everything.
    if (!inBank(*channel)) return refuse(OUT_OF_RANGE), false;
    const Channel& held = *find(*channel);
    if (held.state == State::Inactive || !held.handleID) return false;
    stopAndFree(*channel);
    return true;
}

void MixerAudio::pause(std::optional<int> channel) {
    for (int each = 1; each <= CHANNELS; ++each) {
        Channel& held = *find(each);
        // A missing channel and 0 both mean the whole bank. A number outside it matches nothing,
        // and the call does nothing.
        if ((channel.value_or(0) == 0 || each == *channel) && held.wavObj) {
            audio().pause(each);
            held.state = State::Paused;
        }
    }
}

bool MixerAudio::resume(std::optional<int> channel) {
    bool hasResumed = false;
    for (int each = 1; each <= CHANNELS; ++each) {
        Channel& held = *find(each);
        if ((channel.value_or(0) == 0 || each == *channel) && held.wavObj && held.state == State::Paused) {
            audio().resume(each);
            held.state = State::Playing;
            hasResumed = true;
        }
    }
    // For the whole bank the answer is true even if nothing was paused. For one channel it tells
    // whether that channel was paused and now goes on.
    return channel.value_or(0) == 0 || hasResumed;
}

bool MixerAudio::rewind(const std::optional<MixerTarget>& target) {
    return moveTo(0ms, target, false);
}

bool MixerAudio::seek(std::optional<double> seconds, const std::optional<MixerTarget>& target) {
    if (!isNumber(seconds)) return refuse("Error: Must provide a valid value for `time`"), false;
    // Seconds become milliseconds: 1.5 gives 1500.
    return moveTo(Millis{*seconds * 1000}, target, true);
}

bool MixerAudio::moveTo(Millis position, const std::optional<MixerTarget>& target, bool isSeek) {
    if (!target) {
        return refuse(isSeek ? "Error: Must provide a valid audio handle or channel options in the second param"
                             : "Error: Must provide a valid audio handle or channel options"),
               false;
    }
    // A missing channel passes as 0 and gets no message, but channelOf then finds nothing for it
    // and the call answers false. There is no moving of the whole bank.
    if (const auto* named = std::get_if<MixerChannel>(&*target); named && !inBankOrAll(named->channel.value_or(0))) {
        return refuse(OUT_OF_RANGE), false;
    }
    const int channel = channelOf(*target);
    // A seek that found no channel moved nothing, and says so as a rewind does, so that a caller can tell.
    if (channel == 0) return false;
    audio().seek(channel, position);
    return true;
}

int MixerAudio::channelOf(const MixerTarget& target) const {
    if (const auto* named = std::get_if<MixerChannel>(&target)) {
        const int channel = named->channel.value_or(0);
        return inBank(channel) && find(channel)->handleID ? channel : 0;
    }
    for (int channel = 1; channel <= CHANNELS; ++channel) {
        // A sound that plays on several channels is found on the lowest, and only that one is
        // moved.
        if (find(channel)->fileName == std::get<std::string>(target) && find(channel)->handleID) return channel;
    }
    return 0;
}

int MixerAudio::fade(const std::optional<MixerFade>& options) {
    const MixerFade fade = options.value_or(MixerFade{});
    int faded = 0;
    for (int each = 1; each <= CHANNELS; ++each) {
        Channel& held = *find(each);
        if ((fade.channel != 0 && each != fade.channel) || held.state == State::Inactive) continue;
        // The target becomes the channel's own volume, which free does not reset, so the next play
        // on this channel has it too.
        held.volume = held.clamped(fade.volume);
        audio().fade(each, fade.time, held.volume);
        ++faded;
    }
    return faded;
}

std::optional<int> MixerAudio::fadeOut(const std::optional<MixerFadeOut>& options) {
    const MixerFadeOut fadeOut = options.value_or(MixerFadeOut{.channel = 0, .time = FADE_TIME});
    if (!fadeOut.channel) return refuse("Error: Must provide valid channel value."), std::nullopt;
    if (!inBankOrAll(*fadeOut.channel)) return refuse(OUT_OF_RANGE), std::nullopt;
    if (!fadeOut.time) return refuse("Error: Must provide valid time value."), std::nullopt;
    int faded = 0;
    for (int each = 1; each <= CHANNELS; ++each) {
        Channel& held = *find(each);
        if ((*fadeOut.channel != 0 && each != *fadeOut.channel) || held.state == State::Inactive) continue;
        ++faded;
        // Without time to fade in, the channel is stopped at once and no timer is left behind.
        if (*fadeOut.time <= 0ms) {
            stopAndFree(each);
            continue;
        }
        // The channel's own volume is not changed, unlike in fade, so the next play there is heard
        // at its usual level.
        audio().fade(each, *fadeOut.time, 0);
        held.timerSource.cancel();
        // A fade to silence does not empty the channel; this timer does. Any earlier timer is
        // cancelled first, or it would cut the new fade short.
        held.timerSource = timers().after(*this, *fadeOut.time, [this, each] { stopAndFree(each); });
    }
    // For the whole bank the answer is 1 whatever the number of channels faded, even none. For one
    // channel it is 1 or 0.
    return *fadeOut.channel == 0 ? 1 : faded;
}

bool MixerAudio::stopWithDelay(std::optional<Millis> delay, const std::optional<MixerChannel>& options) {
    if (!delay) return refuse("Error: Must provide a valid duration value."), false;
    // Only the whole bank can be stopped with a delay. Naming a channel changes nothing and
    // answers false.
    if (options) return false;
    for (int each = 1; each <= CHANNELS; ++each) {
        Channel& held = *find(each);
        if (!held.wavObj) continue;
        audio().stopAfter(each, *delay);
        held.timerSource.cancel();
        // The engine ends the voice by itself, and the timer empties the channel. Whichever comes
        // first, stopAndFree copes with a voice that is already over.
        held.timerSource = timers().after(*this, *delay, [this, each] { stopAndFree(each); });
    }
    return true;
}

// Channels.

bool MixerAudio::reserveChannels(int channels) {
    if (!inBankOrAll(channels)) return refuse(OUT_OF_RANGE), false;
    for (int each = 1; each <= CHANNELS; ++each) {
        // Only 0 lifts reservations. Another count adds to those in force: after 2 and then 1,
        // channels 1 and 2 are both still reserved.
        if (channels == 0) find(each)->reserved = false;
        if (each <= channels) find(each)->reserved = true;
    }
    return true;
}

std::optional<int> MixerAudio::findFreeChannel(int start) const {
    if (!inBankOrAll(start)) return refuse(OUT_OF_RANGE), std::nullopt;
    // A start of 0 searches from 1. The result is empty for a start outside the bank, but 0 when
    // no channel is free, and play treats both as none.
    for (int each = std::max(start, 1); each <= CHANNELS; ++each) {
        if (!find(each)->reserved && find(each)->state == State::Inactive) return each;
    }
    return 0;
}

bool MixerAudio::isChannelActive(int channel) const {
    if (!inBank(channel)) return refuse(OUT_OF_RANGE), false;
    return find(channel)->state != State::Inactive;
}

bool MixerAudio::isChannelPlaying(int channel) const {
    if (!inBank(channel)) return refuse(OUT_OF_RANGE), false;
    return find(channel)->state == State::Playing;
}

bool MixerAudio::isChannelPaused(int channel) const {
    if (!inBank(channel)) return refuse(OUT_OF_RANGE), false;
    return find(channel)->state == State::Paused;
}

std::optional<Playback> MixerAudio::getSourceFromChannel(int channel) const {
    return inBank(channel) ? find(channel)->handleID : std::nullopt;
}

int MixerAudio::freeChannels() const {
    // Reserved channels count as free here as long as nothing plays on them.
    return static_cast<int>(std::ranges::count(channels_, State::Inactive, &Channel::state));
}

int MixerAudio::unreservedFreeChannels() const {
    return static_cast<int>(std::ranges::count_if(
        channels_, [](const Channel& each) { return each.state == State::Inactive && !each.reserved; }));
}

int MixerAudio::unreservedUsedChannels() const {
    return static_cast<int>(std::ranges::count_if(
        channels_, [](const Channel& each) { return each.state != State::Inactive && !each.reserved; }));
}

int MixerAudio::usedChannels() const {
    // Paused channels count as used, since only inactive ones are free.
    return CHANNELS - freeChannels();
}

std::variant<int, std::string> MixerAudio::property(std::string_view name) const {
    if (name == "totalChannels") return totalChannels();
    if (name == "freeChannels") return freeChannels();
    if (name == "unreservedFreeChannels") return unreservedFreeChannels();
    if (name == "unreservedUsedChannels") return unreservedUsedChannels();
    if (name == "usedChannels") return usedChannels();
    // The text in place of a number is how a caller recognises an unknown name.
    return "Property not found: " + std::string(name);
}

// Volume, pitch and speed.

bool MixerAudio::setVolume(std::optional<double> volume, const std::optional<MixerChannel>& options) {
    if (!isNumber(volume)) return refuse("Error: Must provide a valid `volume` value."), false;
    // No options at all means the master volume, which is not held to any channel's limits.
    // Options without a channel are refused.
    if (!options) {
        audio().setMasterVolume(*volume);
        return true;
    }
    if (!options->channel) return refuse("Error: Must provide a valid `channel` value."), false;
    const int channel = *options->channel;
    if (!inBankOrAll(channel)) return refuse(OUT_OF_RANGE), false;
    for (int each = 1; each <= CHANNELS; ++each) {
        if (channel != 0 && each != channel) continue;
        // Stored for an empty channel as well, where the next play picks it up.
        find(each)->volume = find(each)->clamped(*volume);
        applyVolume(each);
    }
    // For a single channel, false means that nothing is on it, although the volume has been
    // stored.
    return channel == 0 || find(channel)->wavObj;
}

double MixerAudio::getVolume(const std::optional<MixerChannel>& options) const {
    if (!options) return audio().masterVolume();
    // No volume can be read, so -1 marks the refusal.
    if (!options->channel) return refuse("Error: Must provide a valid value for `channel`"), -1;
    const int channel = *options->channel;
    if (!inBankOrAll(channel)) return refuse(OUT_OF_RANGE), -1;
    if (channel == 0) {
        // The mean of the volumes set on the channels, whether or not they are in use.
        return std::accumulate(channels_.begin(), channels_.end(), 0.0,
                               [](double sum, const Channel& each) { return sum + each.volume; }) /
               CHANNELS;
    }
    // A channel in use answers with the engine's value, which can differ from the stored one, for
    // instance after a fade-out has begun.
    return find(channel)->handleID ? audio().volume(channel) : find(channel)->volume;
}

bool MixerAudio::setMaxVolume(std::optional<double> volume, const std::optional<MixerChannel>& options) {
    return setLimit(Limit::Upper, volume, options);
}

bool MixerAudio::setMinVolume(std::optional<double> volume, const std::optional<MixerChannel>& options) {
    return setLimit(Limit::Lower, volume, options);
}

bool MixerAudio::setLimit(Limit limit, std::optional<double> volume, const std::optional<MixerChannel>& options) {
    if (!isNumber(volume)) return refuse("Error: Must provide a valid value for volume"), false;
    // A missing channel sets the limit on the whole bank, whereas getLimit refuses it.
    const int channel = options ? options->channel.value_or(0) : 0;
    if (!inBankOrAll(channel)) return refuse(OUT_OF_RANGE), false;
    for (int each = 1; each <= CHANNELS; ++each) {
        if (channel != 0 && each != channel) continue;
        Channel& held = *find(each);
        (limit == Limit::Upper ? held.maxVolume : held.minVolume) = *volume;
        // Pulls the volume inside the new limit: an upper limit of 0.5 lowers 0.8 to 0.5 and
        // leaves 0.3 alone. Raising the limit later does not bring 0.8 back.
        held.volume = limit == Limit::Upper ? std::min(held.volume, *volume) : std::max(held.volume, *volume);
        applyVolume(each);
    }
    return true;
}

std::optional<double> MixerAudio::getMaxVolume(const std::optional<MixerChannel>& options) const {
    return getLimit(Limit::Upper, options);
}

std::optional<double> MixerAudio::getMinVolume(const std::optional<MixerChannel>& options) const {
    return getLimit(Limit::Lower, options);
}

std::optional<double> MixerAudio::getLimit(Limit limit, const std::optional<MixerChannel>& options) const {
    if (!options || !options->channel) return refuse("Error: Must provide a valid value for channel"), std::nullopt;
    const int channel = *options->channel;
    if (!inBankOrAll(channel)) return refuse(OUT_OF_RANGE), std::nullopt;
    const auto of = [limit](const Channel& each) { return limit == Limit::Upper ? each.maxVolume : each.minVolume; };
    // One channel answers its own limit, and 0 the mean over the bank.
    if (channel != 0) return of(*find(channel));
    return std::accumulate(channels_.begin(), channels_.end(), 0.0,
                           [&](double sum, const Channel& each) { return sum + of(each); }) /
           CHANNELS;
}

bool MixerAudio::setPitch(int channel, double pitch) {
    if (!inBank(channel)) return refuse("Error: Audio channel data not found: ", std::to_string(channel)), false;
    if (!find(channel)->handleID) return refuse("Error: Audio handle not found: ", std::to_string(channel)), false;
    audio().setSampleRate(channel, find(channel)->sampleRate * pitch);
    return true;
}

bool MixerAudio::setSpeed(int channel, double speed) {
    if (!inBank(channel)) return refuse("Error: Audio handle not found: ", std::to_string(channel)), false;
    if (!find(channel)->handleID) return false;
    audio().setSpeed(channel, speed);
    return true;
}

bool MixerAudio::setRelativePlaySpeed(std::optional<Playback> voice, std::optional<double> speed) {
    if (!voice) return refuse("Error: Must provide a valid audioSourceID"), false;
    if (!isNumber(speed)) return refuse("Error: Must provide a valid speed"), false;
    // The speed is set by channel number, and another voice may have taken the channel since.
    // Without this test a voice that is over would change the speed of its successor.
    if (!audio().isActive(*voice)) return false;
    audio().setSpeed(voice->channel, *speed);
    return true;
}

// The bank.

MixerAudio::Channel* MixerAudio::find(int channel) {
    // Channels count from 1 and the array from 0. The result is null outside the bank, so code
    // that uses it unchecked must first have tested the number or be looping from 1 to CHANNELS.
    return inBank(channel) ? &channels_[channel - 1] : nullptr;
}

const MixerAudio::Channel* MixerAudio::find(int channel) const {
    return inBank(channel) ? &channels_[channel - 1] : nullptr;
}

void MixerAudio::free(int channel) {
    Channel* held = find(channel);
    if (!held) return;
    // Must come before fileName is cleared, as that is the key. The entry remembers only the
    // latest channel: for a sound started on 1 and then on 2, freeing 1 leaves the 2 in place.
    if (const auto loaded = sounds_.find(held->fileName);
        loaded != sounds_.end() && loaded->second.channel == channel) {
        loaded->second.channel = 0;
    }
    // A stop still pending from a fade-out or a delay would otherwise hit the next play on this
    // channel. Volume, limits and reservation are kept for that play.
    held->timerSource.cancel();
    held->timerSource = {};
    held->wavObj.reset();
    held->fileName.clear();
    held->handleID.reset();
    held->state = State::Inactive;
}

void MixerAudio::stopAndFree(int channel) {
    // The voice may have ended and the engine's channel may be playing another player's sound, so
    // it is stopped only while the voice is still active.
    if (const auto voice = find(channel)->handleID; voice && audio().isActive(*voice)) audio().stop(channel);
    free(channel);
}

void MixerAudio::applyVolume(int channel) {
    const Channel& held = *find(channel);
    // Without a live voice the volume just stays stored, and the engine's channel, which another
    // player may be using, is not touched.
    if (held.handleID && audio().isActive(*held.handleID)) audio().setVolume(channel, held.volume);
}

MixerAudio& mixerAudio() {
    return engine().service<MixerAudio>();
}

}  // namespace dz
