#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace dz {

/// Pieces that are left out of the body picture and drawn over the driving vehicle. The present set has none.
inline constexpr std::array<std::string_view, 0> COVERS_LIST = {};

inline bool isCover(std::string_view name) {
    return std::ranges::count(COVERS_LIST, name) > 0;
}

}  // namespace dz
