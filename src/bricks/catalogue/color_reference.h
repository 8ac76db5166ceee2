#pragma once

#include <string_view>
#include <vector>

namespace dz {

/// The colours whose variant of a layer stands in when a picture has none for `colorName`.
inline std::vector<std::string_view> colorAliases(std::string_view colorName) {
    if (colorName == "dark_red") return {"red"};
    return {};
}

}  // namespace dz
