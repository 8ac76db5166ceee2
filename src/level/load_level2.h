#pragma once

#include <memory>
#include <string_view>

#include "level/godot/godot_loader.h"

namespace dz {

/// Builds the export with this name, such as "normal/level100", on top of the stage.
std::unique_ptr<GodotLoader> loadLevel(std::string_view name, const LoadLevelOptions& options = {});

}  // namespace dz
