#pragma once

#include <string>

#include "engine/geometry/ring.h"
#include "engine/platform/directories.h"

namespace dz {

/// The outline of any picture file, in pixels from its top-left corner. Empty when it is missing, damaged or clear.
/// Traced afresh each time; for the pictures of pieces see Poly.
geometry::Ring getImgPolygonShape(const std::string& path, Directory directory = Directory::Resource);

/// The same, measured from the centre of a picture of that size.
geometry::Ring getImgEdgeShape(const std::string& path, Vec2 size, Directory directory = Directory::Resource);

}  // namespace dz
