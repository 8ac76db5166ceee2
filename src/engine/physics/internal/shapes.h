#pragma once

#include "engine/core/rect.h"
#include "engine/physics/fixture.h"

#include <functional>

class b2Shape;

namespace dz {

/// Hands `take` the Box2D shapes that make up a fixture's shape: none, one or many. Box2D aborts on slivers,
/// near-coincident points and numbers that are not finite, so none of those gets past here.
void buildShapes(const FixtureShape& shape, const Rect& objectBox, const std::function<void(const b2Shape&)>& take);

/// At a density of 1, in metres.
struct ShapeMass {
    double area = 0;
    Vec2 center{};
    double inertia = 0;  ///< about the centre
};
ShapeMass massOf(const b2Shape& shape);

}  // namespace dz
