#pragma once

#include <string_view>

/// What the HarmonyOS host shows and says while devices connect. In Chinese only.
namespace dz::connect_text {

/// `group` is "common" or "system". A key that the table lacks is a programming error, which names it.
std::string_view get(std::string_view group, std::string_view key);

}  // namespace dz::connect_text
