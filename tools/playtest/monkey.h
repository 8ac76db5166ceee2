#pragma once

#include "playtest/player.h"

namespace dz::playtest {

/// Taps, holds and drags at random with up to three fingers, mostly on things that listen, and now and then presses
/// the back key or puts the app to sleep. It never quits the app. Afterwards the app must be playable.
/// Prints how many frames it spent in each scene. One that stays in the scene touches none of its ways out or on,
/// presses no back key and does not put the app to sleep.
void runMonkey(Player& player, int frames, bool staysInScene = false);

}  // namespace dz::playtest
