#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "level/plist/level_helper_loader.h"
#include "level/scene_loader.h"

/// The app's way into property-list scenes: set the level folder, then load scenes from it by name.
namespace dz::load_level {

struct LevelPathOptions {
    /// Of the pictures and sprite documents; the levels folder and "/sprites" when absent.
    std::optional<std::string> spritesPath = {};
    /// Sprite nodes are only noted, and no roads or grounds are made.
    bool dynamicLoad = false;
};

/// Stays in force for every later load until the next call.
void setLevelPath(std::string_view levelsDir, const LevelPathOptions& options = {});

/// The scene "<name>.plhs" of the levels folder, built on the stage with its roads and grounds, and with the level
/// fields and lookups that levels expect: with `isPhysics` moved by the offset, with bodies and joints. Throws,
/// naming the file, when it is missing or no scene of this format.
std::unique_ptr<LevelHelperLoader> loadLevel(std::string_view name, const LoadLevelOptions& options = {});

/// `setLevelPath`, then `loadScene`.
std::unique_ptr<LevelHelperLoader> load(std::string_view levelsDir, std::string_view name,
                                        const LevelPathOptions& options = {});
/// The scene of the folders in force, built without paths, physics or level lookups; its `layer` and `members` set.
std::unique_ptr<LevelHelperLoader> loadScene(std::string_view name);

}  // namespace dz::load_level
