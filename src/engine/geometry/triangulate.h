#pragma once

#include "engine/geometry/ring.h"

#include <array>
#include <span>
#include <vector>

namespace dz::geometry {

using Triangle = std::array<Vec2, 3>;

/// Triangles over a list of points. Each has an area and runs clockwise on the screen.
struct Triangulation {
    /// Every point that was given, used or not, in order: for each polygon its outer ring, then its holes.
    std::vector<Vec2> vertices;
    /// Three for each triangle, counted from 0.
    std::vector<int> indices;

    std::vector<Triangle> triangles() const;
};

/// Covers an area with triangles that are as fat as its corners allow.
///
/// Rings may run either way, repeat points, hold straight corners and touch themselves or each other. A ring that
/// crosses itself is covered approximately, and one without area gives no triangles. Nothing throws or loops.
Triangulation triangulate(std::span<const Vec2> ring);
Triangulation triangulate(const Polygon& polygon);
Triangulation triangulate(std::span<const Polygon> polygons);

}  // namespace dz::geometry
