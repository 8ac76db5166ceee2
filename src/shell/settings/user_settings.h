#pragma once

#include "shell/settings/settings_store.h"

namespace dz {

/// How often the child opened the app and came to the home screen: `open_app_times` and `enter_home_scene_times`,
/// both 0 at first.
SettingsStore openUserSettings();

}  // namespace dz
