#pragma once

#include "engine/core/vec2.h"

namespace dz {

/// The way that a list or a pager moves.
enum class Axis { Horizontal, Vertical };

constexpr double along(Axis axis, Vec2 v) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

constexpr Vec2 vectorAlong(Axis axis, double length) {
    return axis == Axis::Horizontal ? Vec2{length, 0} : Vec2{0, length};
}

}  // namespace dz
