/*
 * Copies build, platform and layout values into the shared settings at construction, so later
 * changes to those sources don't reach them.
 */
#include "config/app_config.h"

#include "config/build_settings.h"
#include "config/layout.h"
#include "config/platform.h"
#include "config/stores.h"
#include "engine/engine.h"

namespace dz {
namespace {

constexpr size_t MAX_LOGGED_ACTIONS = 50;
constexpr double OLD_CAR_SCALE = 0.35;

}  // namespace

// Members initialise in declaration order, so sceneScaleOld is set before sceneScaleVS divides by
// it. With IPAD_PRO at 1.25, carScaleOld is 0.28 and sceneScaleVS 0.8.
GameConfig::GameConfig()
    : carScaleOld(OLD_CAR_SCALE / layout().IPAD_PRO),
      sceneScaleOld(layout().IPAD_PRO),
      sceneScaleVS(sceneScale / sceneScaleOld) {}

AppConfig::AppConfig()
    : debug(buildSettings().debug),
      testMode(buildSettings().testMode),
      captureMode(pf().isAndroidCard()),
      desktopPrefix(pf().isMacOS() ? "desktop-" : ""),
      appstoreAppId(buildSettings().appstoreAppId),
      appId(buildSettings().appId),
      sharingButtonVisible(pf().isSimulator() || pf().isAndroid() || pf().isIos()),
      network(buildSettings().serviceUrl) {
    const bool isGoogleBuild = getTargetStore() == "google" && pf().isAndroid();
    // The host flag and the Android platform can hold together; a Google build on Android leaves
    // both switches at false even then.
    if (pf().isHarmonyOS() && !isGoogleBuild) {
        serviceCommon.adDisabled = true;
        serviceCommon.rateDisabled = true;
    }
}

void AppConfig::pushAction(std::string action) {
    if (action.empty()) return;
    actionQueue_.push_back(std::move(action));
    // A call adds at most one action, so removing one restores the limit.
    if (actionQueue_.size() > MAX_LOGGED_ACTIONS) actionQueue_.pop_front();
}

std::string AppConfig::actionQueueToString() const {
    std::string text = "ActionQueue:";
    for (const std::string& action : actionQueue_) text.append("\n").append(action);
    return text;
}

AppConfig& appConfig() {
    return engine().service<AppConfig>();
}

}  // namespace dz
