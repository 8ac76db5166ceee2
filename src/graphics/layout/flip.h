#pragma once

#include "engine/time/scheduled.h"

namespace dz {

class DisplayObject;

/// Mirrors an object with a two-phase scale animation: down to almost nothing, then out the other way, each phase
/// taking `phaseTime`. It ends mirrored at the given magnitude, and the callback runs then. An object of scale 0 on
/// that axis counts as unmirrored.
namespace flip {

void flipX(DisplayObject& object, double magnitude, Millis phaseTime, Callback onComplete = {});
void flipY(DisplayObject& object, double magnitude, Millis phaseTime, Callback onComplete = {});

}  // namespace flip
}  // namespace dz
