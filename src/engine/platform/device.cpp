/*
 * Describes a device, either from the computer it runs on or from a preset chosen by name. The
 * host's path asks `uname` for the system and the environment for the locale, and overwrites a
 * default only where it gets an answer. Presets name just the fields that differ, so the others
 * keep the defaults of the struct.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace dz {
namespace {

// The first variable that is set and not empty wins, in the order of precedence that POSIX gives
// them.
std::string userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

/// Reads a locale such as "zh_TW.UTF-8".
void applyLocale(Device& device, std::string locale) {
    // Drops the encoding and the modifier: "de_DE.UTF-8" and "de_DE@euro" both become "de_DE".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // These locales name no language, so the device keeps "en" and "US".
    if (locale.empty() || locale == "C" || locale == "POSIX") return;
    const auto split = locale.find('_');
    device.language = locale.substr(0, split);
    // A bare "de" empties the country, as the default "US" would be wrong beside it.
    device.country = split == std::string::npos ? "" : locale.substr(split + 1);
    // Chinese is told apart by script: "zh_TW" gives "zh-Hant", while "zh_CN" and a bare "zh" give
    // "zh-Hans".
    if (device.language == "zh") {
        const bool isTraditional = device.country == "TW" || device.country == "HK" || device.country == "MO";
        device.language += isTraditional ? "-Hant" : "-Hans";
    } else if (locale == "pt_BR") {
        device.language = "pt-BR";
    }
}

/// Phones round their screens' corners; tablets, which have wide bezels, hardly.
constexpr double PHONE_CORNER_RADIUS = 48;
constexpr double IPHONE_CORNER_RADIUS = 80;

Device handheld(Platform platform, std::string model, int pixelWidth, int pixelHeight, double dpi,
                double cornerRadius = 0) {
    return {.platform = platform,
            .model = model,
            .architecture = model,
            .pixelWidth = pixelWidth,
            .pixelHeight = pixelHeight,
            .dpi = dpi,
            .cornerRadius = cornerRadius};
}

}  // namespace

Device Device::host() {
    Device device;
    // If the call fails, the model, version and architecture keep their defaults.
    if (utsname system{}; uname(&system) == 0) {
        device.model = system.sysname;
        device.platformVersion = system.release;
        device.architecture = system.machine;
    }
    applyLocale(device, userLocale());
    return device;
}

std::optional<Device> Device::named(std::string_view name) {
    if (name == "desktop") return Device{.pixelWidth = 900, .pixelHeight = 1600};
    if (name == "tablet") return handheld(Platform::Android, "tablet", 1024, 1366, 132);
    if (name == "phone") return handheld(Platform::Android, "phone", 720, 1560, 280, PHONE_CORNER_RADIUS);
    if (name == "ipad") return handheld(Platform::Ios, "iPad", 1024, 1366, 132);
    if (name == "mac") return Device{.platform = Platform::MacOS, .pixelWidth = 900, .pixelHeight = 1440};
    if (name == "simulator") return Device{.isSimulator = true};
    if (name == "iphone") {
        Device device = handheld(Platform::Ios, "iPhone", 750, 1624, 326, IPHONE_CORNER_RADIUS);
        device.safeInsets = {.left = 88, .bottom = 42, .right = 88};
        return device;
    }
    if (name == "harmony") {
        Device device = handheld(Platform::Ohos, "phone", 720, 1560, 280, PHONE_CORNER_RADIUS);
        device.preferences["isHarmonyOS"] = "true";
        return device;
    }
    return std::nullopt;
}

std::string_view Device::platformName() const {
    // The names are indexed by the enum's value, so both lists must keep the same order and
    // length.
    constexpr std::string_view NAMES[] = {"android", "ios", "win32", "macos", "tvos", "Ohos"};
    return NAMES[static_cast<int>(platform)];
}

}  // namespace dz
