#pragma once

#include "playtest/player.h"

namespace dz::playtest {

/// Taps, holds and drags at random with up to three fingers, mostly on things that listen, and never quits the app.
void runMonkey(Player& player, int frames);

}  // namespace dz::playtest
