#pragma once

#include <memory>
#include <string_view>

#include "level/godot/godot_loader.h"
#include "level/plist/level_helper_loader.h"

namespace dz {

/// Builds the export with this name, such as "normal/level100", on top of the stage.
std::unique_ptr<GodotLoader> loadLevel(std::string_view name, const LoadLevelOptions& options = {});
/// A property-list scene "<name>.plhs" of the folders set last, without paths or physics: Godot exports have no folder
/// to set, so `levelsDir` and the options go unread.
std::unique_ptr<LevelHelperLoader> load(std::string_view levelsDir, std::string_view name,
                                        const LoadLevelOptions& options = {});

}  // namespace dz
