#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace dz {

/// A cache of loaded sounds by name, which can play them. Owned by the SoundLoader.
class ClipPlayer {
public:
    struct Clip {
        std::shared_ptr<Sound> handle;  ///< Null while loading is deferred.
        std::filesystem::path file;
        int channel = 0;  ///< Where it was last started.
    };
    struct AddOptions {
        Sound::Kind kind = Sound::Kind::Whole;
        bool deferred = false;  ///< Load at the first play.
    };

    /// Prefers the first idle one of `channels` to the engine's lowest free channel.
    explicit ClipPlayer(std::vector<int> channels = {}) : channels_(std::move(channels)) {}

    /// Changes nothing when the name is taken. False when the file cannot be loaded.
    bool add(const std::string& name, const std::filesystem::path& file, const AddOptions& options);
    const Clip* get(const std::string& name) const;
    /// Stops every playback of the clip and releases it.
    void remove(const std::string& name);
    void removeAll();

    /// Empty when the name is unknown or there is no channel to be had.
    Playback play(const std::string& name, PlayOptions options = {});
    void stop(const std::string& name);
    void pause(const std::string& name);
    void resume(const std::string& name);
    void stopAll();
    /// Forgets where the clip was last started.
    void clearChannel(const std::string& name);

    /// The volume of plays that name none.
    double getVolume() const { return volume_; }
    void setVolume(double volume);

private:
    int pickChannel() const;
    /// The clip's last channel if it is still on it, else 0.
    int currentChannel(const std::string& name) const;

    std::map<std::string, Clip> clips_;
    std::vector<int> channels_;
    double volume_ = 1;
};

}  // namespace dz
