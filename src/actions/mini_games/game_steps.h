#pragma once

#include <string>
#include <string_view>

#include "engine/core/owner.h"
#include "engine/time/timers.h"

// Steps that several mini-games take in the same way.
namespace dz {

class DisplayObject;
class LevelContext;
class MiniGameBase;

namespace game_steps {

/// Turns the camera back to the child's vehicle, and ends the game that it was turned to.
inline constexpr const char* CAMERA_RELEASE = "game_camera_transform,resume=true";

/// Runs an action list on the object, in that context.
void run(LevelContext& ctx, DisplayObject& target, std::string_view list);
/// Every 20 ms, until the body has left the screen on the right (or is gone).
Timer watchDeparture(MiniGameBase& game, const Handle<DisplayObject>& body, Callback gone);
/// Fires the end object's player trigger; a piece without one only says so.
void fireEnd(MiniGameBase& game, const Handle<DisplayObject>& end, const std::string& where);
/// Stops or restarts the timers and tweens of the game's context.
void holdContext(MiniGameBase& game, bool paused);

}  // namespace game_steps
}  // namespace dz
