/*
 * Lists the engine sounds on offer and picks the one that a vehicle drives with.
 */
#include "bricks/tables/car_sound_info.h"

#include "config/asset_paths.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

constexpr int WAV_TYPE = 3;

VehicleSound engineSound(std::string_view path) {
    return {{.name = sound(path), .type = WAV_TYPE, .volume = 1}, std::nullopt};
}

}  // namespace

std::vector<EngineSoundChoice> carSoundInfo() {
    return {
        {"sketch1.png", "chain1.png", engineSound("/engine/r_1")},
        {"sketch2.png", "chain2.png", engineSound("/engine/r_2")},
        {"sketch3.png", "chain.png", engineSound("/engine/r_3")},
        {"sketch4.png", "chain.png", engineSound("/engine/r_4")},
    };
}

VehicleSound playableEngineSound(const std::optional<VehicleSound>& saved) {
    // A missing type counts as MP3, since only type 3 looks for a .wav file. The name `default` is
    // refused before any file is looked for, and each refusal falls back to the first choice.
    const bool isPackaged =
        saved && saved->name != "default" &&
        file_util::exists(saved->name + (saved->type == WAV_TYPE ? ".wav" : ".mp3"), Directory::Resource);
    return isPackaged ? *saved : carSoundInfo().front().engine;
}

}  // namespace dz
