/*
 * Looks a colour up by its name, then picks one of its line colours by role, answering nothing
 * when either is unknown.
 */
#include "bricks/catalogue/colors_config.h"

#include <algorithm>

#include "bricks/catalogue/color_list.h"

namespace dz {

const BrickColor* findBrickColor(std::string_view colorName) {
    const auto found = std::ranges::find(COLOR_LIST, colorName, &BrickColor::name);
    // Points into the constant list itself, so the result stays valid for the whole run and needs
    // no freeing.
    return found == COLOR_LIST.end() ? nullptr : &*found;
}

std::optional<std::string_view> getColorConfigColor(std::string_view colorName, std::string_view role) {
    const BrickColor* color = findBrickColor(colorName);
    if (!color) return std::nullopt;
    if (role == "line_a") return color->colors.line_a;
    if (role == "line_b") return color->colors.line_b;
    if (role == "kou1") return color->colors.kou1;
    if (role == "kou2") return color->colors.kou2;
    return std::nullopt;
}

}  // namespace dz
