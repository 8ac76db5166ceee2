#pragma once

#include "playtest/player.h"
#include "shell/scene/draw_scene_info.h"

// Building vehicles as a child does: with one finger, going by what is on the screen.
namespace dz::playtest {

/// Enters the drawing scene under the loading curtain, and waits until that is gone.
void enterEditor(Player& player, const DrawSceneInfo& info);
DrawSceneInfo newestVehicle();
/// A course model, or else a baked sample vehicle, of that name.
DrawSceneInfo courseModel(const std::string& name);

/// Pulls a piece out of the card of that name in the open palette, and drops it with its centre on `place`.
void pullPiece(Player& player, const std::string& cardName, Vec2 place);
/// Pulls a piece out of each card of the open palette in turn, from the first, and drops it on `place`.
void pullEveryPiece(Player& player, Vec2 place);
/// Pulls out all the pieces of a course. Throws when one does not come to rest on its outline.
void assembleCourse(Player& player);

/// Drives on and tries the machine's controls at random, by turns, until the controls go away. Throws when they have
/// not within the time.
void muddleThrough(Player& player, Millis limit);

enum class Hands { GoOnly, Muddling };
/// Plays a level to its end, with the go pedal alone or muddling as above, and waits out whatever takes the controls
/// away for a while. Throws unless the finish or the failure popup shows within the time.
void playOut(Player& player, Hands hands, Millis limit);

}  // namespace dz::playtest
