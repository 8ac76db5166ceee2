#pragma once

#include <span>

#include "engine/core/rect.h"
#include "engine/physics/fixture.h"

/// Bodies of any outline, as one fixture for each triangle.
namespace dz::shape_helper {

std::vector<Fixture> triangulate(std::span<const Vec2> outline, const Fixture& material = {});
/// The ellipse that fills `box`, with a corner every `intensity` radians.
std::vector<Fixture> newEllipse(const Rect& box, double intensity = 0.5, const Fixture& material = {});

}  // namespace dz::shape_helper
