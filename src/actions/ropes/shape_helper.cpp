/*
 * Builds physics fixtures for outlines by cutting them into triangles. `newEllipse` only works out
 * the corners and leaves the cutting to `triangulate`.
 */
#include "actions/ropes/shape_helper.h"

#include "engine/core/error.h"
#include "engine/geometry/triangulate.h"

namespace dz::shape_helper {

std::vector<Fixture> triangulate(std::span<const Vec2> outline, const Fixture& material) {
    std::vector<Fixture> fixtures;
    for (const auto& [a, b, c] : geometry::triangulate(outline).triangles()) {
        // Each triangle gets its own copy of the material, and its corners are reversed, which
        // turns its winding round.
        fixtures.emplace_back(material).shape = FixturePolygon{{c, b, a}};
    }
    return fixtures;
}

std::vector<Fixture> newEllipse(const Rect& box, double intensity, const Fixture& material) {
    // With a step of zero or less the loop below would never end.
    require(intensity > 0, "an ellipse needs a positive step");
    std::vector<Vec2> outline;
    // The default step of 0.5 gives 13 corners, at the angles from 0 to 6.
    for (double angle = 0; angle <= 2 * PI; angle += intensity) {
        outline.push_back(box.center() + Vec2{std::cos(angle), -std::sin(angle)} * box.size() / 2);
    }
    return triangulate(outline, material);
}

}  // namespace dz::shape_helper
