/*
 * Reads the device, the screen and the host's preferences once, and answers platform questions
 * from the stored flags. The host must therefore set its preferences before the first pf() call.
 * Afterwards actAsTablet() can still change an answer, on the same object that pf() returns.
 */
#include "config/platform.h"

#include "engine/engine.h"

namespace dz {
namespace {

constexpr double WIDESCREEN_ASPECT = 1.6;
/// Pixels to a content unit below which a screen counts as one of low resolution.
constexpr double FULL_RESOLUTION_SCALE = 0.525;

// Height over width: 1920 by 1080 gives 1.78 upright but 0.56 on its side, which is not
// widescreen.
double aspect(const Device& device) {
    return static_cast<double>(device.pixelHeight) / device.pixelWidth;
}

/// For systems that do not say: a large 4:3 screen, or one of more than 3.25 by 5.4 inches.
bool isTabletSized(const Device& device) {
    if (device.pixelHeight > 1500 && std::abs(aspect(device) - 4.0 / 3) < 0.01) return true;
    // 1600 by 2560 pixels at 320 dpi is 5 by 8 inches and passes; 1080 by 2160 at 360 dpi is 3
    // inches wide and fails.
    return device.pixelWidth / device.dpi > 3.25 && device.pixelHeight / device.dpi > 5.4;
}

}  // namespace

PlatformQueries::PlatformQueries() {
    const Device& device = engine().device();
    android_ = device.platform == Platform::Android;
    ios_ = device.platform == Platform::Ios;
    win32_ = device.platform == Platform::Win32;
    macOS_ = device.platform == Platform::MacOS;
    tvos_ = device.platform == Platform::Tvos;
    ohos_ = device.platform == Platform::Ohos;
    simulator_ = device.isSimulator;

    lowResolution_ = engine().screen().pixelsPerUnit() < FULL_RESOLUTION_SCALE;
    widescreen_ = aspect(device) > WIDESCREEN_ASPECT;
    tabletSized_ = isTabletSized(device);
    iPad_ = device.architecture.find("iPad") != std::string::npos;

    harmonyHost_ = appPreference("isHarmonyOS");
    notArchived_ = appPreference("isNotArchived");
    monitorMode_ = appPreference("isMonitorMode");
    androidCard_ = appPreference("isAndroidCard");
}

bool PlatformQueries::isTablet() const {
    if (actsAsTablet_) return true;
    // The simulator goes by shape alone, so a widescreen tablet counts as a phone there.
    if (simulator_) return !widescreen_;
    if (ohos_) return tabletSized_;
    return isAndroidTablet() || iPad_ || isDesktop();
}

const PlatformQueries& pf() {
    return engine().service<PlatformQueries>();
}

void actAsTablet() {
    engine().service<PlatformQueries>().actsAsTablet_ = true;
}

bool appPreference(std::string_view name) {
    const auto& preferences = engine().device().preferences;
    const auto found = preferences.find(name);
    // A missing entry, or a value other than exactly "true", such as "1", counts as not set.
    return found != preferences.end() && found->second == "true";
}

}  // namespace dz
