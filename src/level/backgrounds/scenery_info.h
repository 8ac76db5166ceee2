#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dz {

using SceneryEntry = std::map<std::string, std::string, std::less<>>;
/// The settings of a background's layer or sprite, by entry name.
using SceneryInfo = std::map<std::string, SceneryEntry, std::less<>>;

/// Reads "bg,speed2=0.3;has_animation". White space is dropped, and a later entry replaces an earlier one.
SceneryInfo decodeCustomInfo(std::string_view text);

/// How a scenery layer moves. These defaults are those of a layer without a "bg" entry.
struct SceneryConfig {
    static SceneryConfig from(const SceneryInfo& info);

    /// Its own drift, in content units a frame.
    double speed1 = 0;
    double direction = -1;
    /// Its shares of the camera's sideways movement, upright movement and zoom.
    double speed2 = 0.1;
    double speedy = 1;
    double scale = 1;
    /// Never rises so far that it uncovers the bottom of the screen.
    bool hasRange = false;
};

/// The entry's value as a number, or the fallback when it is missing or no number.
double numberIn(const SceneryEntry& entry, std::string_view key, double fallback);

}  // namespace dz
