#pragma once

#include "playtest/player.h"

namespace dz::playtest {

/// How long anything is waited for, in game time, unless the script says otherwise.
inline constexpr Millis PATIENCE = 30s;

/// Carries out one line of a script; docs/playtest.md lists the commands. Throws when it cannot.
void runCommand(Player& player, Words words);

}  // namespace dz::playtest
