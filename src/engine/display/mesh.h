#pragma once

#include <vector>

#include "engine/display/shape.h"
#include "engine/render/painter.h"

namespace dz {

struct MeshData {
    enum class Mode { Indexed, Triangles, Strip, Fan };

    std::vector<Vec2> vertices;
    /// One for each vertex. When empty, the picture spans the box around the vertices.
    std::vector<Vec2> uvs;
    /// Three for each triangle, counted from 0. The other modes work them out.
    std::vector<int> indices;
    Mode mode = Mode::Indexed;
};

/// Textured triangles. The mesh is centred on the box that its vertices have at creation, so placed at
/// `vertexOffset()` it lies on the coordinates it was given. Vertices are read and written in those coordinates.
class Mesh : public Shape {
public:
    /// Throws when an index or the number of UVs does not fit the vertices.
    explicit Mesh(MeshData data);

    Vec2 vertexOffset() const { return vertexOffset_; }
    int numVertices() const { return static_cast<int>(vertices_.size()); }
    const std::vector<int>& indices() const { return indices_; }

    Vec2 vertex(int index) const { return vertices_.at(index) + vertexOffset_; }
    void setVertex(int index, Vec2 position);
    /// As many as the mesh has.
    void setVertices(std::span<const Vec2> positions);
    Vec2 uv(int index) const { return uvs_.at(index); }
    void setUv(int index, Vec2 uv) {
        uvs_.at(index) = uv;
        revision_->bump();
    }
    void setUvs(std::span<const Vec2> uvs);
    /// Takes other triangles altogether. The vertex offset stays.
    void setGeometry(MeshData data);

    std::optional<Rect> localBounds() const override;
    void setWidth(double width) override { DisplayObject::setWidth(width); }
    void setHeight(double height) override { DisplayObject::setHeight(height); }
    void draw(Painter& painter, const Placement& placement) const override;

private:
    void verticesChanged();

    Vec2 vertexOffset_;
    std::vector<Vec2> vertices_;
    std::vector<Vec2> uvs_;
    std::vector<int> indices_;
    mutable std::optional<Rect> bounds_;
    /// Goes up with every change of the vertices, the UVs or the indices.
    std::shared_ptr<GeometryRevision> revision_ = std::make_shared<GeometryRevision>();
};

}  // namespace dz
