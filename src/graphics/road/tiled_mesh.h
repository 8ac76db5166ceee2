#pragma once

#include <optional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/mesh.h"
#include "graphics/road/road_band.h"

namespace dz {

/// A texture for a road or ground, and its size in content units.
struct MeshMaterial {
    std::string filename;
    Vec2 size;

    /// At its size in the image-info table; throws when it is not listed there.
    static MeshMaterial listed(std::string filename);
};

/// A mesh that lies on the coordinates of its vertices, and over which a texture repeats by its UVs.
class TiledMesh : public Mesh {
public:
    explicit TiledMesh(MeshGeometry geometry);

    /// Does nothing when that file is showing already.
    virtual void changeMaterial(const MeshMaterial& material);
    /// The one last applied; without a file name while the mesh is a plain colour.
    const MeshMaterial& material() const { return material_; }
    const std::string& textureName() const { return material_.filename; }

private:
    MeshMaterial material_;
};

/// A ground's UVs are made for its first texture. Later ones are tiled so that they too show at their own size.
class GroundMesh : public TiledMesh {
public:
    using TiledMesh::TiledMesh;

    void changeMaterial(const MeshMaterial& material) override;

private:
    std::optional<Vec2> initTextureWH_;
};

/// A road band that was built from points, rather than exported finished.
class RoadMesh : public TiledMesh {
public:
    RoadMesh(MeshGeometry geometry, std::span<const Vec2> points, double roadHeight, bool isClosed);

    const std::vector<Vec2> points;
    const double roadHeight;
    const bool isClosed;
};

/// One band along the points, as high as its texture unless `roadHeight` is given.
RoadMesh& createRoadMesh(Group& parent, std::span<const Vec2> points, const std::string& texture,
                         std::optional<double> roadHeight = {}, bool isClosed = false);

/// A group with one mesh for each facing that has both a texture and a piece of the line. An empty path is no texture.
Group& createDirectionalRoadMeshes(Group& parent, std::span<const Vec2> points, const PerFacing<std::string>& textures,
                                   std::optional<double> roadHeight = {}, bool isClosed = false);

}  // namespace dz
