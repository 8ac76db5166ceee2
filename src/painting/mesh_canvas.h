#pragma once

#include "painting/render_texture_canvas.h"

namespace dz {

/// A stroke canvas whose picture shows through a mesh, such as the triangles of a picture's outline from
/// `mesh_utility`: paint lands where the finger is, and only what lies on the mesh is seen. The mesh's coordinates are
/// the canvas's own, its centre the picture's centre.
class MeshCanvas : public RenderTextureCanvas {
public:
    /// The mesh's texture coordinates are worked out from where its corners lie on the picture.
    MeshCanvas(Vec2 size, MeshData mesh, std::optional<BaseBrush> brush = {});

    void init(Vec2 size) override;

    Mesh& mesh() const { return *mesh_; }

private:
    MeshData meshData_;
    Handle<Mesh> mesh_;
};

}  // namespace dz
