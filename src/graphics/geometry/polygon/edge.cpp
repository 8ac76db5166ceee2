#include "graphics/geometry/polygon/edge.h"

#include "engine/core/error.h"

#include <cmath>

namespace dz::polygon {

Edge::Edge(Vec2 current, Vec2 next) : current(current), next(next) {
    const Vec2 along = next - current;
    // Without the squares' underflow, a side between two points however close has its normals.
    const double length = std::hypot(along.x, along.y);
    if (length == 0) fail("Offset error: Vertices overlap");
    inNormal = Vec2{-along.y, along.x} / length;
    outNormal = -inNormal;
}

Edge Edge::offset(double dx, double dy) const {
    return {current + Vec2{dx, dy}, next + Vec2{dx, dy}};
}

Edge Edge::inverseOffset(double dx, double dy) const {
    return {next + Vec2{dx, dy}, current + Vec2{dx, dy}};
}

Edge inverse(const Edge& edge) {
    return {edge.next, edge.current};
}

}  // namespace dz::polygon
