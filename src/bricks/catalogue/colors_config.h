#pragma once

#include <optional>
#include <string_view>

namespace dz {

struct BrickColor;

/// The entry of the colour list with that name, or null.
const BrickColor* findBrickColor(std::string_view colorName);

/// The "#rrggbb" line colour of a colour for one of the roles "line_a", "line_b", "kou1" and "kou2".
std::optional<std::string_view> getColorConfigColor(std::string_view colorName, std::string_view role);

}  // namespace dz
