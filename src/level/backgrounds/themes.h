#pragma once

#include <memory>
#include <string_view>

#include "level/backgrounds/background.h"

namespace dz {

class TimerManager;
class TransitionManager;

/// Whose timers and tweens a theme's animations use. Both must outlive the scenery's movement.
struct SceneryClocks {
    TimerManager& timerMgr;
    TransitionManager& transMgr;
};

/// The background that a level's row names, "new_city" when it names none. A theme has a file and animations of its
/// own; any other name is the export "<name>.json".
std::unique_ptr<Background> newLevelBackground(Group& parent, std::string_view name, SceneryClocks clocks,
                                               bool blur = false);

/// The theme's additions, for `BackgroundOptions::init`; empty for a theme that has none. They leave alone a
/// background without a layer marked "has_animation".
ThemeInit themeInit(std::string_view name, SceneryClocks clocks);

}  // namespace dz
