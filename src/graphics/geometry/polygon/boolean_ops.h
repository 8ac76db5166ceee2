#pragma once

#include "graphics/geometry/polygon/geometry.h"
#include "graphics/geometry/polygon/sweep.h"

#include <optional>

/// Intersection, union, difference and exclusive-or of two polygon geometries, by a plane sweep, under the even-odd
/// rule. Nothing is rounded: results hold the input points and the computed crossings. A result made by the sweep is
/// a flat list of closed rings, outer rings and holes side by side, each starting at its leftmost, then lowest point;
/// rings at an even depth run counter-clockwise and holes clockwise. Where an input is empty, or the two lie apart,
/// the result is an input itself, or none.
namespace dz::polygon {

std::optional<Geometry> boolean(const Geometry& subject, const Geometry& clipping, Operation operation);

// The keyword clashes get a trailing underscore.
std::optional<Geometry> union_(const Geometry& subject, const Geometry& clipping);
std::optional<Geometry> intersection(const Geometry& subject, const Geometry& clipping);
/// The subject less the clipping.
std::optional<Geometry> diff(const Geometry& subject, const Geometry& clipping);
std::optional<Geometry> xor_(const Geometry& subject, const Geometry& clipping);

}  // namespace dz::polygon
