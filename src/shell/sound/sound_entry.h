#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/millis.h"

namespace dz {

/// The numbers are those stored in saved vehicles.
enum class SoundType { Mp3 = 1, Mp3Stream = 2, Wav = 3 };

/// What a sound id stands for.
struct SoundEntry {
    std::string name;  ///< The file's path among the resources, without its extension.
    SoundType type = SoundType::Mp3;
    double volume = 1;
    std::optional<Millis> duration;
    std::optional<int> channel;

    std::string fileName() const { return name + (type == SoundType::Wav ? ".wav" : ".mp3"); }
};

using SoundList = std::map<std::string, SoundEntry, std::less<>>;

// The reserved channels.
inline constexpr int MUSIC_CHANNEL = 1;
inline constexpr int LEVEL_MUSIC_CHANNEL = 2;
inline constexpr int ENGINE_CHANNEL = 3;

}  // namespace dz
