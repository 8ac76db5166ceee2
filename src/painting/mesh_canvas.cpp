/*
 * Shows the stroke texture through a mesh: the constructor keeps the triangles, and init turns
 * them into a display object filled with a canvas texture.
 */
#include "painting/mesh_canvas.h"

#include "engine/display/group.h"

namespace dz {

MeshCanvas::MeshCanvas(Vec2 size, MeshData mesh, std::optional<BaseBrush> brush)
    : RenderTextureCanvas(size, std::move(brush)), meshData_(std::move(mesh)) {}

void MeshCanvas::init(Vec2 size) {
    texture_ = Canvas::create(size);
    Group& frame = add<Group>();
    MeshData data = std::move(meshData_);
    data.uvs.clear();
    // On a picture 200 wide, x = -100 gives 0, x = 0 gives 0.5 and x = 100 gives 1.
    for (const Vec2 corner : data.vertices) data.uvs.push_back({corner.x / size.x + 0.5, corner.y / size.y + 0.5});
    mesh_ = frame.add<Mesh>(std::move(data));
    mesh_->setPosition(mesh_->vertexOffset());
    mesh_->setFill(texture_);
    view_ = frame;
    texture_->invalidate();
}

}  // namespace dz
