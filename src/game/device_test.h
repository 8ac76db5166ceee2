#pragma once

#include <optional>

#include "foundation/json/json.h"

// The developer's record on the device of one saved vehicle and one level, "device_test.json" in the documents: put
// there by hand with `enable` true, it is kept up to date with the last game played. Every operation does nothing,
// and gives nothing, in a build without debug or test mode.
namespace dz {
struct LevelInfo;
}

namespace dz::device_test {

inline constexpr std::string_view FILE_NAME = "device_test.json";

/// The stored record as it is.
std::optional<Json> peekData();
/// The stored record, when it is enabled and valid: its `tank` is a vehicle of the gallery, its `level` a level of
/// the level table whose background, if it names one, can be built.
std::optional<Json> getData();
/// Stores the record as it is.
void setData(const Json& record);
/// Copies every key of the update into an enabled record, and stores the result when it is valid.
void setLevelData(const Json& update);

/// The same with the level and the vehicle of a game that starts, as the game scene hands them over.
void setLevelData(const LevelInfo& level, const std::string& tank);

/// Whether a record names a gallery vehicle and a known level with a background that can be built.
bool isValid(const Json& record);

}  // namespace dz::device_test
