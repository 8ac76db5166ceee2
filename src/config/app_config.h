#pragma once

#include <deque>
#include <optional>
#include <string>

#include "config/build_info.h"
#include "config/network_config.h"

namespace dz {

/// The constants of the driving game.
struct GameConfig {
    GameConfig();

    std::string roadAssetsDir = "assets/levels/godot/";
    double gridScale = 2.5;
    double carScale = 0.2;
    double sceneScale = 1;
    double carScaleOld;
    double sceneScaleOld;
    double sceneScaleVS;
    /// How high a chain between two carriages hangs above the lower edge of their bodies, in content units.
    double chainOffsetY = 16;
};

/// The switches of the house advertisement, the rate prompt and the parents' page advertisement.
struct ServiceCommon {
    bool aboutAdDisabled = true;
    bool adDisabled = false;
    bool rateDisabled = false;
};

/// The settings that every part of the app reads, with the action log and the breadcrumb that go into error reports.
/// Completed at first use from the build settings, the platform and the layout. Nothing of it is saved.
class AppConfig {
public:
    AppConfig();

    /// Notes a user action. Only the most recent 50 are kept; an empty text is ignored.
    void pushAction(std::string action);
    const std::deque<std::string>& actionQueue() const { return actionQueue_; }
    /// "ActionQueue:" and then one action a line, oldest first.
    std::string actionQueueToString() const;

    /// The breadcrumb: a risky step first writes here what it is about to do.
    std::string errorMsg;

    bool debug;
    bool testMode;
    bool autoTest = false;
    bool captureMode;
    bool noGame = false;  ///< The editor works without the driving game.
    bool musicState = true;
    bool canConnect = false;

    std::string font = "rounded_bold.ttf";
    std::string levelFont = font;
    std::string levelCoinFont = font;
    double blankSpace = 45;   ///< From a corner button to the left or right edge of the usable area.
    double blankSpaceY = 45;  ///< From a corner button to its top edge.
    std::string desktopPrefix;
    std::string age;  ///< Suffix of the road asset folders.
    std::optional<int> levelSelectPage;

    std::string appstoreAppId;
    std::string appId;
    int uuidFlag = 2;  ///< Ends every new install id.

    LocalTime enableTime = build_info::TIME1;  ///< Promotion and rate prompts wait until then.
    int homeOpenTimes = 0;
    int homeOpenTimesLimit = 4;
    bool sharingButtonVisible;
    ServiceCommon serviceCommon;

    GameConfig game;
    NetworkConfig network;

private:
    std::deque<std::string> actionQueue_;
};

AppConfig& appConfig();

}  // namespace dz
