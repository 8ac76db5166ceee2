#pragma once

#include <ctime>
#include <string_view>

namespace dz {

/// A moment on the local clock.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;

    /// Seconds since the epoch.
    std::time_t toTime() const;
};

/// What is the same in every build of this version.
namespace build_info {

inline constexpr std::string_view DISPLAY_NAME = "Vesu Dozomat";
inline constexpr std::string_view VERSION = "1.0.191";
inline constexpr std::string_view MODE = "release";
inline constexpr std::string_view BUILD = "unknown";
inline constexpr std::string_view BUILD_DATE = "20250513";
/// Sent in the bodies of some service requests.
inline constexpr int VER = 2;

inline constexpr LocalTime TIME{2025, 5, 13, 15, 52, 17};
/// Promotion and rate prompts wait until this moment.
inline constexpr LocalTime TIME1{2025, 5, 17, 15, 52, 17};

}  // namespace build_info
}  // namespace dz
