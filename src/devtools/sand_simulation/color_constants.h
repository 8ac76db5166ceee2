#pragma once

#include "devtools/sand_simulation/element_type.h"
#include "engine/core/color.h"

namespace dz {

/// One of the type's colours, drawn at random: sand (and a particle, which carries sand unless told otherwise) has
/// three light tones, slime mould three greens, a spark three fiery ones, a boid two blues, stone and rigid stone one
/// grey, and the empty cell none at all.
Color getColorForElementType(ElementType type);

}  // namespace dz
