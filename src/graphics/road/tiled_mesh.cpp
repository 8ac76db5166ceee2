/*
 * Puts textures on meshes and builds the road meshes that show them. changeMaterial does nothing
 * for the texture already shown; otherwise it loads the new one and sets the tiling effect, on
 * which GroundMesh then sets its repeats. The two create functions look up picture sizes first,
 * because the bands' geometry depends on them, and apply the material once the mesh is in its
 * parent.
 */
#include "graphics/road/tiled_mesh.h"

#include "graphics/image.h"
#include "graphics/shader.h"

namespace dz {

MeshMaterial MeshMaterial::listed(std::string filename) {
    const Vec2 size = images().requireImageInfo(filename);
    return {std::move(filename), size};
}

TiledMesh::TiledMesh(MeshGeometry geometry)
    : Mesh({std::move(geometry.vertices), std::move(geometry.uvs), std::move(geometry.indices)}) {
    // Places the mesh so that its vertices lie at the coordinates they were given in;
    // createGroundMesh subtracts this position to get back to the mesh's own coordinates.
    setPosition(vertexOffset());
}

void TiledMesh::changeMaterial(const MeshMaterial& material) {
    if (material.filename == textureName()) return;
    TextureRef texture = images().loadRepeatTexture(material.filename);
    // Checked before the mesh is changed, so a failed load leaves the old material in place.
    require(texture, "cannot load the texture {}", material.filename);
    setFill(std::move(texture));
    setEffect(shader::filters::TILING);
    setFillScale({1, 1});
    material_ = material;
}

void GroundMesh::changeMaterial(const MeshMaterial& material) {
    if (material.filename == textureName()) return;
    TiledMesh::changeMaterial(material);
    // The first picture's size stays the reference: after one of 256 by 256, a picture of 128 by
    // 64 gets a tiling of 2 and 4.
    if (!initTextureWH_) initTextureWH_ = material.size;
    const Vec2 tiling = *initTextureWH_ / material.size;
    effect()->set("tilingX", tiling.x).set("tilingY", tiling.y);
}

RoadMesh::RoadMesh(MeshGeometry geometry, std::span<const Vec2> line, double height, bool closes)
    : TiledMesh(std::move(geometry)), points(line.begin(), line.end()), roadHeight(height), isClosed(closes) {}

RoadMesh& createRoadMesh(Group& parent, std::span<const Vec2> points, const std::string& texture,
                         std::optional<double> roadHeight, bool isClosed) {
    const MeshMaterial material = MeshMaterial::listed(texture);
    const double height = roadHeight.value_or(material.size.y);
    const double repeatLength = material.size.x * material.size.y / height;
    auto& mesh = parent.add<RoadMesh>(roadBand(points, height, repeatLength, isClosed), points, height, isClosed);
    mesh.changeMaterial(material);
    return mesh;
}

Group& createDirectionalRoadMeshes(Group& parent, std::span<const Vec2> points, const PerFacing<std::string>& textures,
                                   std::optional<double> roadHeight, bool isClosed) {
    // A facing without a texture is laid out at the size of the last one that has one.
    Vec2 defaultCell{1, 1};
    // The last named texture wins. With none named the cell stays {1, 1}, which keeps the bands
    // from dividing by a zero width.
    for (const std::string& path : textures) {
        if (!path.empty()) defaultCell = images().requireImageInfo(path);
    }
    PerFacing<Vec2> cells;
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = images().getImageInfo(textures[i]).value_or(defaultCell);

    const double height = roadHeight.value_or(defaultCell.y);
    PerFacing<MeshGeometry> bands = directionalRoadBands(points, cells, height, isClosed);
    Group& group = parent.add<Group>();
    for (size_t i = 0; i < bands.size(); ++i) {
        // Pieces that face a way without a texture are laid out but not shown, so the group may
        // come back empty.
        if (textures[i].empty() || bands[i].vertices.empty()) continue;
        group.add<RoadMesh>(std::move(bands[i]), points, height, isClosed).changeMaterial({textures[i], cells[i]});
    }
    return group;
}

}  // namespace dz
