#pragma once

#include "engine/core/vec2.h"

namespace dz::polygon {

/// One side of a ring, with its unit normals, for the offsetter. Made from two equal points it throws.
class Edge {
public:
    Edge(Vec2 current, Vec2 next);

    Vec2 current, next;
    /// A quarter turn counter-clockwise from the edge's direction.
    Vec2 inNormal;
    Vec2 outNormal;

    /// The edge moved by (dx, dy).
    Edge offset(double dx, double dy) const;
    /// The edge reversed and moved by (dx, dy).
    Edge inverseOffset(double dx, double dy) const;
};

/// The edge run the other way.
Edge inverse(const Edge& edge);

}  // namespace dz::polygon
