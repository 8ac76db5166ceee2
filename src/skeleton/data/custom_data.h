#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

/// The settings that an artist writes into a slot's name, "wheel_1;path=track;wheel_scale=1.2", or into the `config`
/// of a whole skeleton. Numbers stay text.
struct CustomData {
    static CustomData parse(std::string_view text);

    bool has(std::string_view key) const { return values.contains(key); }
    std::optional<std::string> get(std::string_view key) const;
    /// For "attach", "link" and "eye": the value cut at its commas or, when it has none, at its underscores.
    std::vector<std::string> list(std::string_view key) const;

    std::string slotName;  ///< The whole text.
    std::string name;      ///< Its first item.
    std::map<std::string, std::string, std::less<>> values;
};

/// A part's own setting, else its skeleton's. "material" may be written "m".
std::optional<std::string> configValue(std::string_view key, const CustomData& part, const CustomData& rootConfig);

}  // namespace dz
