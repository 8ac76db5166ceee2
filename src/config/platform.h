#pragma once

#include <string_view>

#include <string_view>

namespace dz {

/// Which system, environment and class of device the app runs on. Decided at first use and constant for the run.
/// A Linux machine answers as Windows does.
class PlatformQueries {
public:
    PlatformQueries();

    bool isAndroid() const { return android_; }
    bool isIos() const { return ios_; }
    bool isWin32() const { return win32_; }
    bool isMacOS() const { return macOS_; }
    bool isTvos() const { return tvos_; }
    /// The HarmonyOS platform itself, as opposed to its host (isHarmonyOS).
    bool isOhos() const { return ohos_; }
    bool isSimulator() const { return simulator_; }

    bool isMobile() const { return android_ || ios_ || ohos_; }
    bool isLowEndMobile() const { return isMobile() && lowResolution_; }
    /// What the names of pictures made for this screen end in, before their extension; empty at full resolution.
    std::string_view imageSuffix() const { return lowResolution_ ? "@other" : ""; }
    bool isDesktop() const { return macOS_ || win32_; }
    /// Whether textures drawn at run time are lost while the app is suspended.
    bool isNeedToRestoreOnResume() const { return android_ || ohos_; }

    bool isWidescreen() const { return widescreen_; }
    bool isAndroidTablet() const { return android_ && !simulator_ && tabletSized_; }
    bool isIPad() const { return iPad_; }
    bool isTablet() const;
    bool isPhone() const { return !isTablet(); }

    // What a native host has set in the app's preferences.
    bool isHarmonyOS() const { return harmonyHost_; }
    bool isNotArchived() const { return notArchived_; }
    bool isMonitorMode() const { return monitorMode_; }
    bool isAndroidCard() const { return androidCard_; }

private:
    friend void actAsTablet();

    bool actsAsTablet_ = false;
    bool android_, ios_, win32_, macOS_, tvos_, ohos_, simulator_;
    bool lowResolution_, widescreen_, tabletSized_, iPad_;
    bool harmonyHost_, notArchived_, monitorMode_, androidCard_;
};

const PlatformQueries& pf();
/// The one exception to that constancy: from now on `isTablet` is true.
void actAsTablet();

/// Whether the host has set this flag in the app's preferences.
bool appPreference(std::string_view name);

}  // namespace dz
