#pragma once

#include <optional>
#include <string_view>

/// What the HarmonyOS host shows and says while devices connect. In Chinese only.
namespace dz::connect_text {

/// `group` is "common" or "system".
std::optional<std::string_view> get(std::string_view group, std::string_view key);

}  // namespace dz::connect_text
