/*
 * Assembles the list of piece names from full names, from numbered families and from stickers with
 * a common prefix. Each call returns a new vector, which the caller may extend.
 */
#include "bricks/tables/polygon_exceptions.h"

#include <fmt/format.h>

#include "bricks/tables/stripe_colors.h"

namespace dz {

std::vector<std::string> polygonExceptions() {
    std::vector<std::string> names = {
        "blocks-car-white-9",        "equips-light-blue-1",       "pasters-vesurumt-red-2", "pasters-vesurumt-white-3",
        "pasters-vesurumt-yellow-1", "pasters-snow-pasters-1",    "pasters-tool-detail-13", "pasters-tool-detail-16",
        "pasters-window-sticker-4",  "pasters-window-sticker-24", "pasters-zh-nil-h13",     "pasters-zh-nil-h15",
        "pasters-sticker-train-193", "pasters-sticker-deco-5",    "pasters-line-deco-11",
    };
    // Joins the two with a hyphen: "blocks-block-white" and 25 give "blocks-block-white-25".
    const auto addFamily = [&names](std::string_view prefix, std::initializer_list<int> ids) {
        for (const int id : ids) names.push_back(fmt::format("{}-{}", prefix, id));
    };
    addFamily("blocks-block-white", {1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 27, 29, 100});
    addFamily("blocks-block-white", {600, 601, 602, 603, 612, 613, 614, 620, 621, 622, 623});
    addFamily("equips-window-grey", {3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    addFamily("pasters-racecar-deco", {3, 8, 9, 11, 12, 13});
    // Seven colours with three numbers each add 21 names, such as "pasters-racecar_deco-black-1".
    // Mind the underscore, which the uncoloured family above does not have.
    for (const std::string_view color : STRIPE_COLORS)
        addFamily(fmt::format("pasters-racecar_deco-{}", color), {1, 2, 26});
    // The word before the number varies here, so each ending is written out whole.
    for (const char* sticker : {"fire-2", "fire-7", "food-5", "food-20", "hole-1", "hole-2", "nil-40", "recycle-1",
                                "rocket-2", "sands-1", "stick-1", "yanchong-1", "flag-7"}) {
        names.push_back(fmt::format("pasters-new-{}", sticker));
    }
    return names;
}

}  // namespace dz
