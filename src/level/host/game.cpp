/*
 * Turns the method names "start" and "stop" into virtual calls, ignoring others.
 */
#include "level/host/game.h"

namespace dz {

void Game::callMethod(std::string_view method, const Properties&) {
    if (method == "start") start();
    if (method == "stop") stop();
}

}  // namespace dz
