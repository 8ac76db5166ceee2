/*
 * Copies an object's vertices and indices into a pair of GL buffers of its own and draws the full
 * index list from there; draw binds the buffers itself, but shows only what an earlier upload put
 * in.
 */
#include "engine/render/gl/kept_mesh.h"

#include <GLES2/gl2.h>

namespace dz::gl {

void KeptMesh::upload(std::vector<Vertex>&& vertices, std::span<const int> indices, const Triangles& triangles,
                      Material::VertexLook look) {
    vertices_ = std::move(vertices);
    indices_.assign(indices.begin(), indices.end());
    // Stored along with the data because isCurrent compares both to tell whether another upload is
    // due.
    revision_ = triangles.revision->value();
    look_ = std::move(look);
    ++uploads_;
    buffers_.bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)), indices_.data(),
                 GL_STATIC_DRAW);
}

void KeptMesh::draw() const {
    buffers_.bind();
    BufferPair::drawBound(0, 0, indices_.size());
}

}  // namespace dz::gl
