#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/core/signal.h"

namespace dz {

/// Names one playback. Unlike its channel number, it never comes to mean another sound.
struct Playback {
    int channel = 0;  ///< 0 when the sound got none.
    std::uint64_t serial = 0;

    explicit operator bool() const { return channel != 0; }
    bool operator==(const Playback&) const = default;
};

struct PlayOptions {
    int channel = 0;                 ///< 0 takes the lowest free one that is not reserved.
    int loops = 0;                   ///< Repeats after the first pass; -1 is for ever.
    std::optional<double> volume;    ///< Becomes the channel's volume, which otherwise stays as it is.
    Millis fadeIn{};                 ///< From silence up to the channel's volume.
    std::optional<Millis> duration;  ///< Stops after playing for this long.
};

struct SoundEnd {
    Playback playback;
    std::shared_ptr<Sound> sound;
    bool completed;  ///< False when it was stopped before its length had passed.
};

/// The sound channels, numbered from 1. Volume and pitch belong to a channel and outlast its playbacks; a paused
/// channel is busy. An operation on a channel that does not exist does nothing. A service of the engine.
class Audio : public Owner {
public:
    static constexpr int CHANNELS = 32;
    /// Channels 1 to this one play only when asked for by number.
    static constexpr int RESERVED_CHANNELS = 3;

    /// Silent, until it is given another output.
    Audio();
    /// Call it before any sound is loaded. Null changes nothing.
    void setOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }

    /// Both are null when the file is missing or is no sound.
    std::shared_ptr<Sound> loadSound(const std::filesystem::path& file);
    std::shared_ptr<Sound> loadStream(const std::filesystem::path& file);
    /// The same from a file's bytes, such as an archive gives; `name` only names the sound.
    std::shared_ptr<Sound> loadSoundFromBytes(std::string bytes, const std::filesystem::path& name);
    std::shared_ptr<Sound> loadStreamFromBytes(std::string bytes, const std::filesystem::path& name);

    /// Plays nothing, and answers an empty playback, when the channel asked for is busy or none is free.
    Playback play(const std::shared_ptr<Sound>& sound, const PlayOptions& options = {});
    /// Calls back once, in the first frame after the playback has ended or been stopped.
    Ticket onComplete(const Owner& owner, Playback playback, std::function<void(const SoundEnd&)> callback);

    /// Whether that very playback is still on its channel, playing or paused.
    bool isActive(Playback playback) const;
    bool isChannelActive(int channel) const;
    bool isChannelPaused(int channel) const;
    /// 0 when all are busy.
    int findFreeChannel() const;
    /// Null on an idle channel.
    const Sound* soundOn(int channel) const;

    void stop(int channel);
    /// Stops every playback of the sound.
    void stop(const Sound& sound);
    void stopAll();
    void pause(int channel);
    void resume(int channel);
    void seek(int channel, Millis position);
    void rewind(int channel) { seek(channel, 0ms); }

    double volume(int channel) const;
    /// Ends a fade, but not a fade-out.
    void setVolume(int channel, double volume);
    double pitch(int channel) const;
    /// 1 is the normal pitch and speed.
    void setPitch(int channel, double pitch);
    /// Glides to a volume. At 0 the sound goes on playing.
    void fade(int channel, Millis time, double volume);
    /// Glides to silence, stops, and gives the channel its volume back.
    void fadeOut(int channel, Millis time);
    /// Stops the playback on the channel once it has played that much longer. Paused time does not count.
    void stopAfter(int channel, Millis delay);

    /// Scales every channel's volume, from 0 to 1.
    double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double volume);

    // A playback's own rate and speed, which end with it. Each multiplies the channel's pitch: the outputs cannot
    // change the speed without the pitch.

    /// Samples a second that the playback is played at: its sound's own rate at first. 0 on an idle channel.
    double sampleRate(int channel) const;
    void setSampleRate(int channel, double samplesPerSecond);
    /// 1 on an idle channel.
    double speed(int channel) const;
    void setSpeed(int channel, double speed);

private:
    struct Fade {
        double from;
        Millis time;
        Millis elapsed{};
        bool stopsAtEnd = false;
    };
    struct Playing {
        Playback playback;
        std::shared_ptr<Sound> sound;
        std::unique_ptr<Voice> voice;
        std::optional<Millis> limit;
        Millis elapsed{};
        double rate = 1;  ///< Of the sound's own sample rate.
        double speed = 1;
        bool isPaused = false;
        bool hasPlayedOut = false;
        Signal<const SoundEnd&> onEnd;
    };
    struct Channel {
        double volume = 1;  ///< During a fade, the volume that the channel is left with.
        double pitch = 1;
        std::optional<Fade> fade;
        std::unique_ptr<Playing> playing;

        double gain() const;
        bool isFadingOut() const { return fade && fade->stopsAtEnd; }
    };

    /// Holds every sound while the app is out of sight. Channels that were paused stay so afterwards.
    void setSuspended(bool isSuspended);
    /// One frame: moves the fades on and delivers completions.
    void update(Millis elapsed);
    Channel* find(int channel);
    const Channel* find(int channel) const;
    void setPaused(int channel, bool isPaused);
    void applyToVoice(Channel& channel) const;
    void advance(Channel& channel, Millis elapsed);
    void end(Channel& channel);

    std::unique_ptr<AudioOutput> output_;
    std::array<Channel, CHANNELS> channels_;
    std::deque<std::unique_ptr<Playing>> ended_;
    std::uint64_t lastSerial_ = 0;
    double masterVolume_ = 1;
    bool isSuspended_ = false;
};

Audio& audio();

}  // namespace dz
