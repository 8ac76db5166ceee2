/*
 * Checks that the requested game exists, then builds it and hands it over unstarted.
 */
#include "game/game_manager.h"

#include "game/driving/car_game.h"

namespace dz {

std::unique_ptr<BaseGame> createGame(GameHost& scene, Group& parent, const GameInfo& info,
                                     const std::string& courseName) {
    SceneSoundManager().stopCommonBg();
    require(info.gameRequirePath == "train.game", "there is no game {}", info.gameRequirePath);
    auto game = std::make_unique<CarGame>(scene, parent, info, courseName);
    // A game that fails half-way has already loaded sounds and added objects, which `exit`
    // removes.
    if (game->create()) return game;
    game->exit();
    return nullptr;
}

}  // namespace dz
