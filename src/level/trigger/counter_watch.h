#pragma once

#include <string_view>

#include "level/trigger/triggers.h"

namespace dz {

class LevelContext;

/// Attached to an object with a counter trigger. The `counter` action changes it.
struct ActionCounter {
    double value = 0;
};

/// Fires the trigger when the object's counter equals `value` in a frame: Counter once, RepeatableCounter in every
/// such frame. The object is listed in the context's `counters`, once, while it has a trigger left to fire.
void watchCounter(LevelContext& ctx, DisplayObject& object, Trigger trigger, std::string_view value);

}  // namespace dz
