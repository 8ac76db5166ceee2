#pragma once

#include "level/destruction/destructible_group.h"

namespace dz {

/// Makes a sprite, terrain, physic group or skeleton breakable, once. Nothing shows until it is broken.
void makeDestructible(DisplayObject& object, LevelContext& ctx, const DestructibleParams& params);
/// True from `makeDestructible` until the object breaks.
bool canCreateDestruction(const DisplayObject& object);
/// Hides the object and puts standing pieces of its picture in its place. Null when it cannot break.
DestructibleGroup* createDestruction(DisplayObject& object, RemovalOptions options = {});
/// The pieces of a broken object; null before it breaks and once they have gone.
DestructibleGroup* destructibleGroup(const DisplayObject& object);
/// Fades a broken object's pieces away and forgets them.
void clearDestruction(DisplayObject& object);

/// True for a piece that has not come loose yet.
bool isDestructiblePiece(const DisplayObject& object);
/// Hands a hit on a piece to its group. Does nothing for any other object.
void checkConnection(DisplayObject& piece);

}  // namespace dz
