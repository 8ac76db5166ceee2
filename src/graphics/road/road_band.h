#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/vec2.h"

namespace dz {

/// Textured triangles: three indices a triangle, counted from 0.
struct MeshGeometry {
    std::vector<Vec2> vertices;
    std::vector<int> indices;
    std::vector<Vec2> uvs;
};

/// A mitred band of constant height centred on the points, over which a texture repeats every `repeatLength` units.
/// Vertices come in pairs: first the one with v = 1, which is the lower one on a band laid from left to right.
MeshGeometry roadBand(std::span<const Vec2> points, double height, double repeatLength, bool isClosed);

/// Where the outer face of a segment looks when its outline runs clockwise on screen.
enum class RoadFacing { Down, Left, Right, Up };

/// One value for each RoadFacing, in its order.
template <class T>
using PerFacing = std::array<T, 4>;

/// On exact diagonals the horizontal runs win.
RoadFacing facingOf(Vec2 direction);

/// A band cut into pieces by the way they face, each as high as the cell of its facing and repeating at its width.
/// `height` sizes only the joint at which a closed band meets itself.
PerFacing<MeshGeometry> directionalRoadBands(std::span<const Vec2> points, const PerFacing<Vec2>& cells, double height,
                                             bool isClosed);

}  // namespace dz
