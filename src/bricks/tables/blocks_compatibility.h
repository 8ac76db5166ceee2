#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

/// Today's name of a piece of a grid version 1.0 vehicle; nothing for a sticker that has no successor.
std::optional<std::string> getRealName(std::string_view oldName);

}  // namespace dz
