#pragma once

#include "engine/core/signal.h"
#include "engine/core/ticket.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

/// Set by whoever takes over a hit on an object or a piece, so that only the first hitter handles it.
bool damageHandlerFlag(const DisplayObject& object);
void setDamageHandlerFlag(DisplayObject& object);

/// What an object that is not made of pieces does when a hammer strikes it.
void setDamageHandler(DisplayObject& object, Callback handler);
bool hasDamageHandler(const DisplayObject& object);
/// Runs the handler and forgets it. Does nothing without one.
void damageHandler(DisplayObject& object);

/// Emitted just before the object explodes, so that a crane which holds it lets go.
Signal<>& underControlStateEvent(DisplayObject& object);

/// Gives the piece an impulse of `strength` / distance, away from `center`; a negative strength pulls. A piece that
/// lies on the centre, or has no body, gets none.
void throwPiece(DisplayObject& piece, Vec2 center, double strength);
/// `center`, moved at random by up to 60 units on each axis, so that no two blasts look alike.
Vec2 scatteredCenter(Vec2 center);

}  // namespace dz
