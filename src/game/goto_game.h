#pragma once

#include "game/popups/level_select.h"

namespace dz {

/// The level type of the first machine in a vehicle's document that has one, without its "test/". Empty when there is
/// none, or the document cannot be read.
std::string levelTypeOf(const std::string& dataFile);

using LevelChosen = std::function<void(int pageNo, const LevelInfo& levelInfo, LevelSelect& popup)>;

/// Slides in the choice of the levels that suit the vehicle whose document is at `dataFile`. `onChosen` runs under the
/// loading curtain, and enters the game with `scene_info::game2` or calls the popup's `clearSelf`.
void gotoGame(const UiContext& scene, Group& parent, const std::string& dataFile, LevelChosen onChosen);

}  // namespace dz
