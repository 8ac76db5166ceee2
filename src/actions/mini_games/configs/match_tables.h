#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace dz {

/// Two pictures that belong together. A card shows the first at once and the second when the match is made; the
/// strip offers the second.
using ShapePair = std::array<std::string, 2>;
using ShapeGroup = std::vector<ShapePair>;

/// The pictures of the matching games by match type ("flat_shape", "stone_shape"), each a list of groups. A group holds
/// at least the 5 pairs that a train game draws.
const std::map<std::string, std::vector<ShapeGroup>, std::less<>>& trainMatchList();

/// Further pairs by theme ("fruit", "number"), for games that are yet to come.
const std::map<std::string, ShapeGroup, std::less<>>& matchImagesList();

/// The card that every cell of a card picker stands on.
inline constexpr const char* CARD_BASE = "assets/images/scene/game/match/card-base.png";

}  // namespace dz
