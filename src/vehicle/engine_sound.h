#pragma once

#include <string_view>

namespace dz {

struct SoundRecord;

/// The id of the engine loop, whichever file that stands for at the moment.
inline constexpr std::string_view ENGINE_SOUND = "car_run";

/// Points the engine loop at a sound, stopping it if that is another one, and loads it.
void loadEngineSound(const SoundRecord& sound);

}  // namespace dz
