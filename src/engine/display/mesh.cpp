/*
 * Turns lists of vertices, UVs and triangle indices into a shape that the painter can fill. New
 * geometry is completed and checked before it replaces the old, and its vertices are stored
 * relative to an offset fixed at construction. Changes of position bump the revision and drop the
 * cached box; changes of UVs bump the revision alone. Drawing passes the stored arrays with that
 * revision and the box.
 */
#include "engine/display/mesh.h"

#include "engine/render/painter.h"

namespace dz {
namespace {

// Five vertices give 012, 123, 234 as a strip, 012, 023, 034 as a fan, and just 012 as separate
// triangles, where the two left over are ignored. Fewer than three give no triangle.
std::vector<int> impliedIndices(MeshData::Mode mode, int count) {
    std::vector<int> indices;
    const int stride = mode == MeshData::Mode::Triangles ? 3 : 1;
    for (int last = 2; last < count; last += stride) {
        indices.insert(indices.end(), {mode == MeshData::Mode::Fan ? 0 : last - 2, last - 1, last});
    }
    return indices;
}

std::vector<Vec2> uvsSpanning(std::span<const Vec2> vertices) {
    const Rect box = Rect::enclosing(vertices);
    // A flat box would divide by zero. A side of 1 gives its vertices the coordinate 0 there
    // instead.
    const Vec2 size{box.width() > 0 ? box.width() : 1, box.height() > 0 ? box.height() : 1};
    std::vector<Vec2> uvs;
    for (const Vec2 vertex : vertices) uvs.push_back((vertex - box.topLeft()) / size);
    return uvs;
}

}  // namespace

Mesh::Mesh(MeshData data) : Shape({}), vertexOffset_(Rect::enclosing(data.vertices).center()) {
    setGeometry(std::move(data));
}

void Mesh::setGeometry(MeshData data) {
    const int count = static_cast<int>(data.vertices.size());
    if (data.mode != MeshData::Mode::Indexed) data.indices = impliedIndices(data.mode, count);
    if (data.uvs.empty()) data.uvs = uvsSpanning(data.vertices);
    // The checks come before the members change, so a throw leaves the present geometry whole.
    require(std::ssize(data.uvs) == count, "a mesh of {} vertices has {} UVs", count, data.uvs.size());
    require(data.indices.size() % 3 == 0, "a mesh has {} indices, which are no whole triangles", data.indices.size());
    for (const int index : data.indices) {
        require(index >= 0 && index < count, "a mesh of {} vertices has the index {}", count, index);
    }

    vertices_ = std::move(data.vertices);
    uvs_ = std::move(data.uvs);
    indices_ = std::move(data.indices);
    for (Vec2& vertex : vertices_) vertex -= vertexOffset_;
    verticesChanged();
}

void Mesh::setVertex(int index, Vec2 position) {
    vertices_.at(index) = position - vertexOffset_;
    verticesChanged();
}

void Mesh::setVertices(std::span<const Vec2> positions) {
    // The transform below writes without a bounds check, so a longer list would run past the end.
    require(positions.size() == vertices_.size(), "a mesh of {} vertices was given {}", numVertices(),
            positions.size());
    std::ranges::transform(positions, vertices_.begin(), [this](Vec2 position) { return position - vertexOffset_; });
    verticesChanged();
}

void Mesh::setUvs(std::span<const Vec2> uvs) {
    require(uvs.size() == uvs_.size(), "a mesh of {} vertices was given {} UVs", numVertices(), uvs.size());
    std::ranges::copy(uvs, uvs_.begin());
    revision_->bump();
}

void Mesh::verticesChanged() {
    revision_->bump();
    bounds_.reset();
    boundsChanged();
}

std::optional<Rect> Mesh::localBounds() const {
    if (!bounds_) bounds_ = Rect::enclosing(vertices_);
    return bounds_;
}

void Mesh::draw(Painter& painter, const Placement& placement) const {
    if (!hasFill()) return;
    painter.drawTriangles({.positions = vertices_,
                           .uvs = uvs_,
                           .indices = indices_,
                           .bounds = *localBounds(),
                           .revision = revision_.get()},
                          fill(), placement);
}

}  // namespace dz
