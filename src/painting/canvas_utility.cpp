/*
 * Turns a polyline into a mesh of square brush stamps. The points are first filled in at an even
 * step, bounded by sampleStep so that odd steps or huge lengths cannot run away. A solid line uses
 * all of these points, while a dotted one keeps only runs of them. Both end in
 * createMeshFromPoints, which builds the quads, places the mesh and applies the brush.
 */
#include "painting/canvas_utility.h"

#include <cmath>
#include <numbers>

#include "engine/display/group.h"
#include "engine/engine.h"
#include "painting/presets/brush_presets.h"

namespace dz {

MeshData stampQuads(std::span<const Vec2> points, const BaseBrush& brush) {
    MeshData data;
    const double h = brush.size / 2;
    Random& random = engine().random();
    for (std::size_t i = 0; i < points.size(); ++i) {
        double theta = 0;
        if (brush.trackDirection && points.size() > 1) {
            // The last point has no successor and takes the direction of the segment before it. A
            // single point has no direction, so it may fall through to the random turn.
            const Vec2 v = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
            theta = std::atan2(v.y, v.x) * 180 / std::numbers::pi;
        } else if (brush.randomDirection) {
            theta = random.integer(-180, 180) + random.integer(0, 10) / 10.0;
        }
        // Indices count from this stamp's first corner: the third stamp starts at 8 and uses 8, 9,
        // 10 and 9, 10, 11.
        const int first = static_cast<int>(data.vertices.size());
        for (const Vec2 corner : {Vec2{-h, -h}, Vec2{-h, h}, Vec2{h, -h}, Vec2{h, h}}) {
            data.vertices.push_back(points[i] + corner.rotatedDegrees(theta));
        }
        // The order must match the corners above, or the picture would be twisted on the quad.
        data.uvs.insert(data.uvs.end(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first + 1, first + 2, first + 3});
    }
    return data;
}

namespace canvas_utility {

const BaseBrush& defaultDottedLineBrush() {
    static const BaseBrush BRUSH = [] {
        BaseBrush brush;
        brush.loadPreset(brushPreset("brushContour"));
        brush.setColor("#66666666");
        brush.setSize(4);
        return brush;
    }();
    return BRUSH;
}

Mesh* createMeshFromPoints(std::span<const Vec2> points, const BaseBrush& brush, Group& group) {
    if (points.empty()) return nullptr;
    auto& mesh = group.add<Mesh>(stampQuads(points, brush));
    // Shifts the mesh by its own vertex offset, so that the stamps land on the given coordinates.
    mesh.setPosition(mesh.vertexOffset());
    brush.apply(mesh);
    if (brush.alphaChange) mesh.setAlpha(brush.alphaValue);
    return &mesh;
}

// A step of 2 over a length of 100 stays 2, a step of 0 becomes 0.1, and a length of 655360 forces
// at least 10.
double sampleStep(double step, double length) {
    // fmax passes over a step that is no number.
    return std::fmax(std::fmax(step, MIN_STEP), length / MOST_STEPS);
}

int stepsAlong(double length, double step) {
    const double steps = std::floor(length / sampleStep(step, length));
    // The range is tested before the cast; a result that is no number fails both tests and gives
    // 1.
    return steps >= 1 && steps <= MOST_STEPS ? static_cast<int>(steps) : 1;
}

std::vector<Vec2> linearInterpolation(std::span<const Vec2> points, double step) {
    std::vector<Vec2> result;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 p = points[i], q = points[i + 1];
        // Spacing restarts at each given point: from 0 to 10 by 4 the stamps lie at 0, 4, 8 and
        // 10.
        result.push_back(p);
        const double length = p.distanceTo(q);
        // Repeated points would otherwise divide by zero.
        if (length == 0) continue;
        const double dt = sampleStep(step, length) / length;
        for (double t = dt; t < 1; t += dt) result.push_back(p + (q - p) * t);
    }
    if (!points.empty()) result.push_back(points.back());
    return result;
}

Mesh* createDottedMesh(std::span<const Vec2> points, double step, const BaseBrush& brush, Group& group) {
    const std::vector<Vec2> dense = linearInterpolation(points, step);
    // Points per 8 units, at least one, so that the loop below advances. At step 2 it is 4: a dash
    // takes 17 points, 32 units from first to last, and the next begins 32 points on.
    const auto perEight = static_cast<std::size_t>(std::max(1.0, std::round(8 / sampleStep(step, 0))));
    std::vector<Vec2> chosen;
    for (std::size_t start = 0; start < dense.size(); start += 8 * perEight) {
        const std::size_t end = std::min(dense.size(), start + 4 * perEight + 1);
        chosen.insert(chosen.end(), dense.begin() + static_cast<long>(start), dense.begin() + static_cast<long>(end));
    }
    return createMeshFromPoints(chosen, brush, group);
}

Mesh* createContourMesh(std::span<const Vec2> points, double step, const BaseBrush& brush, Group& group) {
    return createMeshFromPoints(linearInterpolation(points, step), brush, group);
}

}  // namespace canvas_utility
}  // namespace dz
