/*
 * Builds the picture paths of the matching games from numbered file names. Both tables are
 * function-local statics: the first call fills them and later calls return the same object, so a
 * caller that wants to shuffle or cut a group has to work on a copy.
 */
#include "actions/mini_games/configs/match_tables.h"

#include <fmt/format.h>

namespace dz {
namespace {

constexpr int SHAPE_COUNT = 22;
constexpr int NUMBER_COUNT = 5;
constexpr const char* FRUIT[] = {"melon", "apple", "pear", "grape", "peach", "berry"};

ShapeGroup shapes() {
    ShapeGroup group;
    for (int k = 1; k <= SHAPE_COUNT; ++k) {
        // Two digits, padded with zero: k = 7 gives shade07.png with shape07.png.
        group.push_back({fmt::format("assets/images/scene/game/match/stone_shape/shade{:02}.png", k),
                         fmt::format("assets/images/scene/game/match/stone_shape/shape{:02}.png", k)});
    }
    return group;
}

}  // namespace

const std::map<std::string, std::vector<ShapeGroup>, std::less<>>& trainMatchList() {
    // Both types show the same pictures: their games differ, not their shapes.
    static const std::map<std::string, std::vector<ShapeGroup>, std::less<>> list{{"flat_shape", {shapes()}},
                                                                                  {"stone_shape", {shapes()}}};
    return list;
}

const std::map<std::string, ShapeGroup, std::less<>>& matchImagesList() {
    static const std::map<std::string, ShapeGroup, std::less<>> list = [] {
        std::map<std::string, ShapeGroup, std::less<>> made;
        // k counts from 1 for the file names and FRUIT from 0, so k = 1 pairs fruit-shape1.png
        // with fruit-melon.png.
        for (int k = 1; k <= static_cast<int>(std::size(FRUIT)); ++k) {
            made["fruit"].push_back({fmt::format("assets/images/scene/game/match/fruit/fruit-shape{}.png", k),
                                     fmt::format("assets/images/scene/game/match/fruit/fruit-{}.png", FRUIT[k - 1])});
        }
        for (int k = 1; k <= NUMBER_COUNT; ++k) {
            // Here the numeral comes first and the "shape" picture second, the reverse of the
            // fruit names.
            made["number"].push_back({fmt::format("assets/images/scene/game/match/number/number-{}.png", k),
                                      fmt::format("assets/images/scene/game/match/number/number-shape{}.png", k)});
        }
        return made;
    }();
    return list;
}

}  // namespace dz
