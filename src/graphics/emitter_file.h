#pragma once

#include <string>
#include <string_view>

#include "engine/particles/emitter.h"

namespace dz {

/// Reads a packaged emitter file, whose keys are the fields of EmitterParams; points are [x, y] and colours
/// [r, g, b, a]. Throws when it is missing or broken.
EmitterParams readEmitterFile(std::string_view path);

/// An emitter's picture lies beside its file, under the same name.
std::string emitterTexturePath(std::string_view path);

}  // namespace dz
