#pragma once

#include <array>
#include <string_view>

namespace dz {

/// The colours in which the stripe and racing stickers come.
inline constexpr std::array<std::string_view, 7> STRIPE_COLORS = {"black", "grey",   "white", "blue",
                                                                  "red",   "yellow", "green"};

}  // namespace dz
