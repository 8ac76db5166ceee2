#pragma once

#include <string_view>
#include <vector>

#include "actions/mini_games/mini_game_setup.h"

namespace dz {

class MiniGameBase;

/// Makes a piece's mini-game in the piece's context and adds it to that context's games.
using MiniGameMaker = MiniGameBase& (*)(const MiniGameSetup& setup);

/// The mini-game that a piece's `set_level_props,script=<name>` asks for; null for a name that no row has.
MiniGameMaker miniGameNamed(std::string_view script);
/// Every name of the table, for the checks of level data.
std::vector<std::string_view> miniGameNames();

}  // namespace dz
