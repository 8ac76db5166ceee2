#pragma once

#include "engine/core/rect.h"

namespace dz {

class Group;

/// The box round what is seen of a Train or a TrainPreview, in its own coordinates: without the clear margins of its
/// body pictures and without control indicators.
Rect visibleBoundsOf(const Group& vehicle);

}  // namespace dz
