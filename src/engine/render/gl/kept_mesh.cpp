#include "engine/render/gl/kept_mesh.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/gl/program.h"

namespace dz::gl {

KeptMesh::KeptMesh(const GeometryRevision& owner) : owner_(owner.weak_from_this()) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

KeptMesh::~KeptMesh() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void KeptMesh::upload(std::vector<Vertex>&& vertices, std::span<const int> indices, const Triangles& triangles,
                      Material::VertexLook look) {
    vertices_ = std::move(vertices);
    indices_.assign(indices.begin(), indices.end());
    revision_ = triangles.revision->value();
    look_ = std::move(look);
    ++uploads_;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)), indices_.data(),
                 GL_STATIC_DRAW);
}

void KeptMesh::draw() const {
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, at(0));
}

}  // namespace dz::gl
