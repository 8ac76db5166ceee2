#pragma once

#include <vector>

#include "engine/core/vec2.h"
#include "engine/display/mesh.h"
#include "painting/base_brush.h"

namespace dz {

class Group;

/// The quads of a row of stamps, one of side `size` centred on each point, turned along the row, at random or not at
/// all as the brush says: four corners each, UVs from (0, 0) to (1, 1), two triangles.
MeshData stampQuads(std::span<const Vec2> points, const BaseBrush& brush);

namespace canvas_utility {

/// Grey, 4 units wide, on the contour preset: the brush of dotted outlines.
const BaseBrush& defaultDottedLineBrush();

/// A mesh of stamps on the points, lying on their coordinates in `group`; null for no points.
Mesh* createMeshFromPoints(std::span<const Vec2> points, const BaseBrush& brush, Group& group);
/// Lines are sampled no finer than this, whatever the step asked for: 0, a negative step, or none that is a number.
inline constexpr double MIN_STEP = 0.1;
/// Nor into more steps than this, however long the stretch.
inline constexpr int MOST_STEPS = 1 << 16;
/// The step at which to sample a stretch of `length`: `step`, unless that is below MIN_STEP or would take more than
/// MOST_STEPS.
double sampleStep(double step, double length);
/// How many steps of `sampleStep` the stretch holds, and at least one.
int stepsAlong(double length, double step);

/// The points, and between each two more every `sampleStep` along the way.
std::vector<Vec2> linearInterpolation(std::span<const Vec2> points, double step);
/// Dashes of stamps along the polyline: 32 units of stamp centres beginning every 64 while the step divides 8.
Mesh* createDottedMesh(std::span<const Vec2> points, double step, const BaseBrush& brush, Group& group);
/// A continuous line of stamps `step` apart along the polyline.
Mesh* createContourMesh(std::span<const Vec2> points, double step, const BaseBrush& brush, Group& group);

}  // namespace canvas_utility
}  // namespace dz
