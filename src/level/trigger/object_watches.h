#pragma once

#include "engine/core/ticket.h"
#include "level/trigger/triggers.h"

namespace dz {

class LevelContext;
enum class CollisionPhase;

// Each of these watches ends with the object or the context.

/// Calls back, a moment later, when the object begins or ceases to touch `partner`.
void watchContact(LevelContext& ctx, DisplayObject& object, DisplayObject& partner, CollisionPhase phase,
                  bool isRepeatable, Callback onContact);
/// The same for one of the four CollideWith triggers.
void watchContact(LevelContext& ctx, DisplayObject& object, DisplayObject& partner, Trigger trigger);

/// Fires the touch trigger at the first touch, which goes on to whatever lies below.
void watchTouch(LevelContext& ctx, DisplayObject& object);
/// Makes the object a button that fires its press or release trigger.
void watchButton(LevelContext& ctx, DisplayObject& object, Trigger trigger);

}  // namespace dz
