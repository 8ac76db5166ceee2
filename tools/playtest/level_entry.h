#pragma once

#include "playtest/player.h"

namespace dz::playtest {

/// Copies a saved vehicle into the documents and enters the game with it, under the loading curtain. A level that is in
/// no level set gets the default background.
void enterLevel(Player& player, const std::string& levelId, const std::filesystem::path& vehicleFolder);

}  // namespace dz::playtest
