#pragma once

#include "engine/geometry/ring.h"

#include <span>
#include <vector>

/// Union and difference of areas. Rings may run either way, touch, overlap and share edges.
///
/// In a result every hole is tied to the ring around it, and an island in a hole is a polygon of its own. Outer rings
/// run clockwise on the screen and holes the other way. Coordinates are rounded to 1/256 of a unit.
namespace dz::clipping {

using Area = std::vector<geometry::Polygon>;

/// Everything that at least one of the rings covers (the non-zero rule).
Area unite(std::span<const geometry::Ring> rings);

/// What is left of `subject` outside all the `cutters`. Empty when nothing is.
Area subtract(const Area& subject, std::span<const geometry::Ring> cutters);
Area subtract(const Area& subject, const geometry::Ring& cutter);
Area subtract(const Area& subject, const Area& cutter);

/// The part of `subject` that lies inside `window`.
Area intersect(const Area& subject, const geometry::Ring& window);

}  // namespace dz::clipping
