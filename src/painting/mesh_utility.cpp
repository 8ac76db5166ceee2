/*
 * Turns an outline into a list of separate triangles; the loaders for pictures and path files both
 * end in create.
 */
#include "painting/mesh_utility.h"

#include "graphics/geometry/poly.h"

namespace dz::mesh_utility {

MeshData create(const SimplePolygon& polygon) {
    MeshData mesh;
    // An illegal outline gives an empty mesh, not an error.
    if (!polygon.isLegal()) return mesh;
    for (const geometry::Triangle& triangle : polygon.triangulate()) {
        if (!SimplePolygon(triangle).isLegal()) continue;
        for (const Vec2 corner : triangle) {
            // Taken before the push, so it names the corner being added: the second triangle kept
            // gets 3, 4, 5.
            mesh.indices.push_back(static_cast<int>(mesh.vertices.size()));
            mesh.vertices.push_back(corner);
        }
    }
    return mesh;
}

MeshData createByImage(const std::string& imagePath, double coarseness, double scale) {
    return create(SimplePolygon(Poly::genOutlineByImage(imagePath, coarseness, scale).vertices));
}

MeshData createByPSD(const std::string& pathFile, double scale) {
    return create(SimplePolygon(Poly::genOutlineByPSD(pathFile, scale)));
}

}  // namespace dz::mesh_utility
