#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace dz {

/// Linux behaves as Windows does.
enum class Platform { Android, Ios, Win32, MacOS, Tvos, Ohos };

struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

/// Every fact about the device that the app runs on, given to the Engine when it is made.
struct Device {
    /// This computer, with its user's language. The pixel size is left for the window to fill in.
    static Device host();
    /// A typical device for tests and play scripts: "desktop", "tablet", "phone", "ipad", "iphone", "mac", "harmony" or
    /// "simulator".
    static std::optional<Device> named(std::string_view name);

    /// "android", "ios", "win32", "macos", "tvos" or "Ohos".
    std::string_view platformName() const;

    Platform platform = Platform::Win32;
    bool isSimulator = false;
    std::string platformVersion = "1.0";
    std::string manufacturer = "unknown";
    std::string model = "desktop";
    std::string architecture = "x64";
    /// The screen's short and long side.
    int pixelWidth = 768;
    int pixelHeight = 1024;
    double dpi = 96;
    /// What notches and rounded corners take from each edge, in pixels.
    Insets safeInsets;
    /// The radius of the screen's rounded corners, in pixels.
    double cornerRadius = 0;
    /// "en", "zh-Hans", "pt-BR".
    std::string language = "en";
    /// "US".
    std::string country = "US";
    /// What the host has told the app, by name. A flag that is set reads "true".
    std::map<std::string, std::string, std::less<>> preferences;
    /// In bytes. When absent, the disk that holds the documents is asked.
    std::optional<std::int64_t> freeSpace;
};

}  // namespace dz
