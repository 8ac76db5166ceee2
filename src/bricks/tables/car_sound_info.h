#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dz {

/// A sound as the sound registry describes it.
struct SoundRecord {
    std::string name = "default";  ///< The path without its extension; "default" until the child has chosen.
    std::optional<int> type;       ///< 3 is a WAV file, anything else an MP3.
    std::optional<double> volume;

    bool operator==(const SoundRecord&) const = default;
};

/// The voice of a vehicle, as its document stores it.
struct VehicleSound : SoundRecord {
    std::optional<SoundRecord> beep;

    bool operator==(const VehicleSound&) const = default;
};

/// One cell of the engine-sound picker.
struct EngineSoundChoice {
    std::string image;  ///< The cell's picture.
    std::string chain;  ///< The picture of the chain between the carriages of a train.
    VehicleSound engine;
};

/// The four choices, in the picker's order.
std::vector<EngineSoundChoice> carSoundInfo();

/// The sound to drive with: the saved one, or the first choice when none was chosen or its file is not packaged.
VehicleSound playableEngineSound(const std::optional<VehicleSound>& saved);

}  // namespace dz
