#pragma once

#include "game/framework/base_game.h"

namespace dz {

/// Fades the menus' music out and makes the game, which draws into `parent`. Starting it is left to the scene.
/// Null when the game cannot be played; throws when there is no such game.
std::unique_ptr<BaseGame> createGame(GameHost& scene, Group& parent, const GameInfo& info,
                                     const std::string& courseName);

}  // namespace dz
