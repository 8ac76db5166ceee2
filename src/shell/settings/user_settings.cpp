/*
 * Missing counters start at 0; counts already stored survive each opening.
 */
#include "shell/settings/user_settings.h"

namespace dz {

SettingsStore openUserSettings() {
    return createSetting(Json::object({{"open_app_times", 0}, {"enter_home_scene_times", 0}}), "usr", "ucx");
}

}  // namespace dz
