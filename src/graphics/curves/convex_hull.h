#pragma once

#include <optional>
#include <vector>

#include "engine/core/vec2.h"

namespace dz::convex_hull {

/// The convex hull by gift wrapping, clockwise on the y-down screen: it starts with the hull point after the first
/// leftmost point and ends with that point. Repeated points count once, and of collinear points on the hull the
/// farthest is taken, so that the walk always comes round. Nothing for fewer than 3 points.
std::optional<std::vector<Vec2>> jarvis(const std::vector<Vec2>& points);

}  // namespace dz::convex_hull
