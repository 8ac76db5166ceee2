#pragma once

#include "game/popups/choice_popups.h"

namespace dz {

struct LevelServices;

namespace game_finish {

/// The popup at the goal: the child's vehicle on a lap of honour under confetti, with back, replay and edit. It takes
/// the vehicle's folder and the sounds from the game that has ended, and starts the physics world.
PopupGroup& create(const LevelServices& game, Group& parent, const PopupChoices& choices);

}  // namespace game_finish
}  // namespace dz
