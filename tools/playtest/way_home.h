#pragma once

#include "playtest/player.h"

namespace dz::playtest {

/// The buttons that close something or lead back, by the end of their names or their pictures' paths.
inline constexpr std::string_view WAYS_OUT[] = {"close.png",    "ui7-icon-x.png", "ui2-back-1.png",
                                                "back1.png",    "/back.png",      "ui4-back.png",
                                                "ui4-stop.png", "ui1-shou1.png",  "ui1-shou.png"};

/// Waits until the game has its controls, a matching game's strip or its ending, or the editor its toolbar and no piece
/// in the air. Throws when that never comes.
void expectPlayable(Player& player);

/// Finds the way home from wherever the app is, by touches alone, and proves that home answers by going to the
/// selection and back. Throws when something is in the way for good.
void goHome(Player& player);

}  // namespace dz::playtest
