#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/audio/audio.h"
#include "engine/platform/directories.h"
#include "engine/time/timers.h"

namespace dz {

/// Names a channel, from 1 to 32; 0, where it is allowed, means every channel.
struct MixerChannel {
    std::optional<int> channel;
};

struct MixerPlayOptions {
    /// 1 to 32; anything else takes the lowest free channel that is not reserved.
    int channel = 0;
    /// Further repeats of this play: 0 plays once, -1 for ever.
    int loops = 0;
    /// Stops the play after this long, when more than 0.
    Millis duration{};
    /// Up from the channel's lower limit to its volume.
    Millis fadein{};
    /// Told before the channel is freed.
    std::function<void(const SoundEnd&)> onComplete;
    double pitch = 1;
};

struct MixerFade {
    int channel = 0;
    double volume = 0;
    Millis time = 1000ms;
};

struct MixerFadeOut {
    std::optional<int> channel;
    std::optional<Millis> time;
};

/// What `rewind` and `seek` act on: a channel, or the lowest channel that plays a sound.
using MixerTarget = std::variant<MixerChannel, std::string>;

/// An optional stand-in for the engine's audio channels, with the same operations: a fixed bank of 32 channels of its
/// own, each with a volume between two limits and a reservation, over the engine's mixing core. Sounds are loaded once
/// for each path, which is their handle, and a streamed sound plays on one channel at a time. Channel n plays on the
/// engine's channel n. A failed call answers false, 0, -1 or nothing, as each operation says; with `DEBUG_MESSAGES` on
/// it also prints why. A service of the engine; nothing in the app uses it as built.
class MixerAudio : public Owner {
public:
    static constexpr int CHANNELS = Audio::CHANNELS;
    static constexpr bool DEBUG_MESSAGES = false;

    enum class State { Inactive = 0, Playing = 1, Paused = 2 };

    // Loading. Each gives the path, or nothing on failure; a path already loaded is not loaded again.

    std::optional<std::string> loadSound(const std::string& path, Directory directory = Directory::Resource);
    std::optional<std::string> loadStream(const std::string& path, Directory directory = Directory::Resource);
    /// From the file's bytes, as the resource archive gives them. A failure is also reported to the web service.
    std::optional<std::string> loadSoundFromArchive(const std::string& path, const std::optional<std::string>& bytes);
    std::optional<std::string> loadStreamFromArchive(const std::string& path, const std::optional<std::string>& bytes);
    /// Stops and frees every channel that plays the sound, and forgets it.
    bool dispose(const std::string& path);
    /// In whole milliseconds.
    std::optional<std::int64_t> getDuration(const std::string& path) const;

    // Playing.

    /// The channel, or 0 when the sound is not loaded, no channel is free, the one asked for is busy, or the sound is
    /// a stream that plays already.
    int play(const std::string& path, const MixerPlayOptions& options = {});
    /// Without a channel, all of them.
    bool stop(std::optional<int> channel = {});
    /// Without a channel or with 0, every channel that holds a sound. An empty channel stays as it is.
    void pause(std::optional<int> channel = {});
    bool resume(std::optional<int> channel = {});
    bool rewind(const std::optional<MixerTarget>& target);
    /// To a time in seconds. False when nothing was found.
    bool seek(std::optional<double> seconds, const std::optional<MixerTarget>& target);
    /// Without options, every channel to 0 over a second. The number of channels faded.
    int fade(const std::optional<MixerFade>& options = {});
    /// Glides to silence over the time, then stops and frees. Without options, every channel over a second. Empty on a
    /// refused call; otherwise 1 for every channel, and for one channel 1 when it held a sound, else 0.
    std::optional<int> fadeOut(const std::optional<MixerFadeOut>& options = {});
    /// Without a channel, every channel that holds a sound stops after the delay and is then freed, unless it is
    /// freed first. With a channel it does nothing.
    bool stopWithDelay(std::optional<Millis> delay, const std::optional<MixerChannel>& options = {});

    // Channels.

    /// Channels 1 to n are skipped by the automatic choice; 0 clears every reservation.
    bool reserveChannels(int channels);
    /// The lowest free channel from `start`, 0 when there is none; empty when `start` lies outside 0 to 32.
    std::optional<int> findFreeChannel(int start = 0) const;
    bool isChannelActive(int channel) const;
    bool isChannelPlaying(int channel) const;
    bool isChannelPaused(int channel) const;
    std::optional<Playback> getSourceFromChannel(int channel) const;

    int totalChannels() const { return CHANNELS; }
    int freeChannels() const;
    int unreservedFreeChannels() const;
    int unreservedUsedChannels() const;
    int usedChannels() const;
    /// One of the five counts above by its name, or "Property not found: " and the name.
    std::variant<int, std::string> property(std::string_view name) const;

    // Volume, pitch and speed. Volumes are held between their channel's limits.

    /// Without options, the master volume.
    bool setVolume(std::optional<double> volume, const std::optional<MixerChannel>& options = {});
    /// -1 on a refused call. Channel 0 gives the mean of the stored volumes.
    double getVolume(const std::optional<MixerChannel>& options = {}) const;
    bool setMaxVolume(std::optional<double> volume, const std::optional<MixerChannel>& options = {});
    bool setMinVolume(std::optional<double> volume, const std::optional<MixerChannel>& options = {});
    std::optional<double> getMaxVolume(const std::optional<MixerChannel>& options) const;
    std::optional<double> getMinVolume(const std::optional<MixerChannel>& options) const;
    /// Against the sample rate that the play began with.
    bool setPitch(int channel, double pitch);
    /// Also changes the pitch: the core cannot tell the two apart.
    bool setSpeed(int channel, double speed);
    bool setRelativePlaySpeed(std::optional<Playback> voice, std::optional<double> speed);

private:
    struct Channel {
        double volume = 1;
        double minVolume = 0;
        double maxVolume = 1;
        State state = State::Inactive;
        std::string fileName;
        bool reserved = false;
        std::shared_ptr<Sound> wavObj;
        std::optional<Playback> handleID;
        Timer timerSource;
        double sampleRate = 0;

        double clamped(double value) const;
    };
    struct Loaded {
        std::shared_ptr<Sound> wavObj;
        bool isStream = false;
        int channel = 0;
    };
    enum class Limit { Lower, Upper };

    std::optional<std::string> load(const std::string& path, std::shared_ptr<Sound> sound);
    std::optional<std::string> loadBytes(const std::string& path, const std::optional<std::string>& bytes,
                                         bool isStream);
    Channel* find(int channel);
    const Channel* find(int channel) const;
    void free(int channel);
    void stopAndFree(int channel);
    void applyVolume(int channel);
    bool setLimit(Limit limit, std::optional<double> volume, const std::optional<MixerChannel>& options);
    std::optional<double> getLimit(Limit limit, const std::optional<MixerChannel>& options) const;
    /// The channel that a target names and that has a voice, or 0.
    int channelOf(const MixerTarget& target) const;
    bool moveTo(Millis position, const std::optional<MixerTarget>& target, bool isSeek);

    std::array<Channel, CHANNELS> channels_;
    std::map<std::string, Loaded, std::less<>> sounds_;
};

MixerAudio& mixerAudio();

}  // namespace dz
