#pragma once

#include "engine/core/millis.h"
#include "engine/core/ticket.h"

namespace dz {

class DisplayObject;
class LevelContext;

/// Cuts the eraser's outline out of the terrain after a delay, and then calls `onCut`. Meanwhile the terrain takes no
/// other cut. Nothing is cut if either has gone by then.
void digLater(LevelContext& ctx, DisplayObject& terrain, DisplayObject& eraser, Millis delay, Callback onCut = {});

}  // namespace dz
