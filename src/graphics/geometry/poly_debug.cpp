/*
 * Draws a polygon for inspection, as dots on its points or as filled triangles. Points are first
 * taken to content space, and addDot converts them again for the group that receives the dot. The
 * delayed variants add one dot after another, which shows the order of the points.
 */
#include "engine/display/group.h"
#include "engine/display/mesh.h"
#include "engine/display/outline_shapes.h"
#include "engine/time/timers.h"
#include "foundation/log.h"
#include "graphics/geometry/poly.h"

namespace dz {
namespace {

constexpr double LARGE_DOT = 10;
constexpr double SMALL_DOT = 5;
constexpr Millis DOT_DELAY = 50ms;
constexpr Millis MESH_TIME = 5s;

void addDot(Group& parent, Vec2 position, double radius, Color color) {
    auto& dot = parent.add<CircleShape>(radius);
    dot.setPosition(parent.contentToLocal(position));
    dot.setFillColor(color);
}

void addDotLater(Group& parent, Millis delay, Vec2 position, Color color) {
    // The callback keeps a reference to the group, which must still exist when the delay ends;
    // position and color are copied, since these parameters are gone by then.
    timers().after(parent, delay, [&parent, position, color] { addDot(parent, position, SMALL_DOT, color); });
}

}  // namespace

void Poly::debugDrawVertices(const Poly& poly, Group* parent, Color color) {
    for (const Vec2 vertex : poly.vertices())
        addDot(stage(), parent ? parent->localToContent(vertex) : vertex, LARGE_DOT, color);
}

void Poly::debugDraw(Group& parent, Color color) const {
    for (size_t i = 0; i < vertices_.size(); ++i) {
        // Gives 50, 150 and 250 ms for the first three points, against 50, 100 and 150 in
        // debugDraw2. The position is worked out now, not when the dot appears.
        addDotLater(parent, DOT_DELAY * (2 * i + 1), toContent(vertices_[i]), color);
    }
}

void Poly::debugDraw2(Group& parent, Color color) const {
    const geometry::Ring& ring = getPolygonVertices();
    for (size_t i = 0; i < ring.size(); ++i) addDotLater(parent, DOT_DELAY * (i + 1), toContent(ring[i]), color);
}

void Poly::debugDrawMesh(Color color) const {
    std::vector<Vec2> corners = convertToMesh().vertices;
    logger().debug(fmt::format("mesh coordinates: {}", corners.size() * 2));
    if (corners.empty()) return;
    for (Vec2& corner : corners) corner = toContent(corner);
    auto& mesh = stage().add<Mesh>(MeshData{.vertices = std::move(corners), .mode = MeshData::Mode::Triangles});
    mesh.setPosition(mesh.vertexOffset());
    mesh.setFillColor(color);
    timers().after(mesh, MESH_TIME, [&mesh] { mesh.removeSelf(); });
}

}  // namespace dz
