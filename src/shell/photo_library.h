#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace dz {

class DisplayObject;

/// Saves what the object shows of the usable screen area, at the screen's resolution, as the next free
/// "dozomat-<subject>-<number>.png" among the user's pictures. Answers the file written.
std::optional<std::filesystem::path> saveToPhotoLibrary(const DisplayObject& object, std::string_view subject);

}  // namespace dz
