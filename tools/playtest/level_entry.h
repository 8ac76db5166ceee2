#pragma once

#include "playtest/player.h"

namespace dz::playtest {

/// Copies a saved vehicle into the documents and enters the game with it, under the loading curtain. A level that is in
/// no level set gets the default background.
void enterLevel(Player& player, const std::string& levelId, const std::filesystem::path& vehicleFolder);

/// Checks that the gallery lists just so many vehicles, and that each has its picture and drives in the first level.
void driveGallery(Player& player, int count);

}  // namespace dz::playtest
