#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/vec2.h"

namespace dz {

/// The shortest text that reads back as the same number, in any locale: "3", never "3.0" or "-0".
std::string toText(double number);
/// "(1, 2.5)"
std::string toText(Vec2 point);

/// The finite number that the whole text spells, in decimal or as "0x" hexadecimal. A sign and white space around it
/// are allowed.
std::optional<double> toNumber(std::string_view text);

/// As toNumber, for whole numbers that fit an int.
std::optional<int> toInteger(std::string_view text);

}  // namespace dz
