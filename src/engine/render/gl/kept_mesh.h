#pragma once

#include "engine/render/gl/material.h"
#include "engine/render/painter.h"

namespace dz::gl {

/// An object's triangles in GL buffers of their own, in the object's own coordinates, drawn with its transform for as
/// long as neither its triangles nor what their vertices carry change. Owned by the Gpu, and shared with the batches
/// that draw it.
class KeptMesh {
public:
    explicit KeptMesh(const GeometryRevision& owner) : owner_(owner.weak_from_this()) {}

    /// Whether it stands for the owner: another may have come in the place of one that went.
    bool keeps(const GeometryRevision& owner) const { return owner_.lock().get() == &owner; }
    bool isOrphaned() const { return owner_.expired(); }
    /// Notes that the owner's triangles are drawn as they are now, with that look. Answers whether neither has changed
    /// since they were last drawn: triangles that change in every frame, such as a skin that moves or a mesh that
    /// fades, are better streamed.
    bool isSteady(const Triangles& triangles, const Material::VertexLook& look) {
        const bool isSteady = !drawnLook_ || (drawnRevision_ == triangles.revision->value() && *drawnLook_ == look);
        drawnRevision_ = triangles.revision->value();
        drawnLook_ = look;
        return isSteady;
    }
    /// Whether its vertices were worked out from the owner's triangles as they are now, with that look.
    bool isCurrent(const Triangles& triangles, const Material::VertexLook& look) const {
        return revision_ == triangles.revision->value() && look_ == look;
    }
    /// Takes the vertices, of the owner's triangles as they are now with that look, and their indices, and uploads
    /// them.
    void upload(std::vector<Vertex>&& vertices, std::span<const int> indices, const Triangles& triangles,
                Material::VertexLook look);

    /// In the owner's coordinates.
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const unsigned> indices() const { return indices_; }
    /// How many times it has uploaded, which tells one upload's vertices from another's.
    unsigned uploads() const { return uploads_; }
    /// Binds its buffers and draws, with the attributes read from them.
    void draw() const;

    int idleFrames = 0;

private:
    std::weak_ptr<const GeometryRevision> owner_;
    std::optional<unsigned> revision_;
    unsigned drawnRevision_ = 0;
    std::optional<Material::VertexLook> drawnLook_;
    Material::VertexLook look_;
    std::vector<Vertex> vertices_;
    std::vector<unsigned> indices_;
    BufferPair buffers_;
    unsigned uploads_ = 0;
};

}  // namespace dz::gl
