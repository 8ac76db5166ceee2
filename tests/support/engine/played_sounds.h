#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/silent_output.h"

namespace dz {

/// The files started since the last call, oldest first, without folder or extension: {"tap", "r_1"}.
inline std::vector<std::string> playedSounds() {
    auto& output = dynamic_cast<SilentOutput&>(audio().output());
    std::vector<std::string> names;
    for (const auto& file : output.played()) names.push_back(file.stem());
    output.forgetPlayed();
    return names;
}

}  // namespace dz
