#pragma once

#include <string_view>
#include <vector>

#include "shell/sound/clip_player.h"
#include "shell/sound/sound_entry.h"
#include "shell/sound/sound_handle.h"

namespace dz {

inline constexpr int LOOP_FOREVER = -1;

/// Volume, duration and channel default to those of the sound's entry.
struct SoundOptions {
    std::optional<double> volume;
    std::optional<Millis> duration;
    std::optional<int> channel;
    int loops = 0;  ///< Repeats after the first pass, or LOOP_FOREVER.
    Millis fadein{};
    /// The callback ends with this owner. Without one, it must hold what it uses by Handle.
    const Owner* owner = nullptr;
    /// Runs once, on a frame after the sound has ended or been stopped; never when the sound did not start.
    std::function<void(const SoundEnd&)> callback;
};

/// The sound registry: plays every sound of the app by id, and knows what is playing. A static sound loads at its first
/// play; a dynamic one is silent until it has been loaded. Entries that name one file share it. An app-wide service.
class SoundLoader : public Owner {
public:
    /// With the app's sound table.
    SoundLoader();
    SoundLoader(SoundList staticList, SoundList dynamicList);

    /// Empty when the sound is not loaded or gets no channel. Throws for an id that is in neither list.
    SoundHandle play(std::string_view id, SoundOptions options = {});
    /// Empty, too, while the id is playing.
    SoundHandle playIfNotPlaying(std::string_view id, SoundOptions options = {});
    bool isPlaying(std::string_view id) const;

    // Each of these acts on every playback of the id.
    void stop(std::string_view id);
    void pause(std::string_view id);
    void resume(std::string_view id);
    void fadeOut(std::string_view id, Millis time);
    void setSpeed(std::string_view id, double pitch);

    /// Stops every channel but those listed.
    void stopAll(const std::vector<int>& except = {});
    void setVolume(double volume, int channel);

    /// The live entry, or null. To point it at another file: `stop`, `remove`, change it, `load`.
    SoundEntry* getInfo(std::string_view id);
    /// Null when the id is unknown or its file is not loaded.
    const ClipPlayer::Clip* findSound(std::string_view id);
    /// The channels that the id is playing on.
    std::vector<int> findTargetChannel(std::string_view id) const;
    /// Empty when the registry is playing nothing there.
    SoundHandle findChannelHandle(int channel) const;

    /// Loads every static sound.
    void loadSounds();
    void dynamicLoadSounds(std::string_view prefix);
    /// Loads one dynamic sound.
    void load(std::string_view id);
    /// Stops and unloads the file of one dynamic sound, unless another entry shares it.
    void remove(std::string_view id);
    void removeDynamicSounds(std::string_view prefix);
    void pauseDynamicSounds(std::string_view prefix);
    void resumeDynamicSounds(std::string_view prefix);
    void eachDynamic(std::string_view prefix, const std::function<void(const std::string& id, SoundEntry&)>& visit);
    /// Whether another entry names the same file.
    bool checkRedundant(const SoundEntry& entry) const;
    /// Adds a dynamic entry.
    void addAudioSource(std::string id, SoundEntry entry);

private:
    void loadEntry(const SoundEntry& entry);

    SoundList soundList_;
    SoundList dynamicList_;
    ClipPlayer clips_;
    std::map<int, SoundHandle> usedChannels_;  ///< The latest playback on each channel, ended or not.
};

SoundLoader& soundLoader();

}  // namespace dz
