#pragma once

#include "bricks/storage/saved_vehicle.h"
#include "engine/core/rect.h"

// The physical shape of a vehicle's body: its blocks and solid stickers, around the centre of all that is neither a
// wheel, a machine nor pinned to one. Vertices are whole numbers in the group's own units.
namespace dz {

class Group;

/// The union of the outlines, slightly enlarged so that neighbours fuse, in triangles that all run clockwise.
BodyShapes unitedBodyShapes(const Group& pieces);

/// Every piece's own triangles, one after another.
BodyShapes perPieceBodyShapes(const Group& pieces);

/// The box, in the group's units, of all that is neither a wheel, a machine nor pinned to one: the shapes lie around
/// its centre.
Rect bodyShapesBounds(const Group& pieces);

}  // namespace dz
