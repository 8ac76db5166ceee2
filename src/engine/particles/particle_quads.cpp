/*
 * Turns particles into rotated quads with a colour at each corner and hands them to the painter as
 * one list of triangles. Each add appends four corners, and flush draws the batch and empties it,
 * while texture coordinates and indices are kept for later batches.
 */
#include "engine/particles/particle_quads.h"

namespace dz {
namespace {

constexpr Vec2 CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void ParticleQuads::add(Vec2 center, Vec2 size, double degrees, const Color& color) {
    if (color.a <= 0 || size.x <= 0 || size.y <= 0) return;
    const int first = static_cast<int>(positions_.size());
    // Both vectors are equally long only when the batch outgrows every earlier one, so the ninth
    // quad after a largest batch of eight adds four coordinates and six indices from 32 on.
    if (positions_.size() == uvs_.size()) {
        uvs_.insert(uvs_.end(), std::begin(CORNERS), std::end(CORNERS));
        for (const int index : QUAD_INDICES) indices_.push_back(first + index);
    }
    if (first == 0) bounds_ = Rect::at(center);
    const Transform place = Transform::from(center, degrees, size);
    for (const Vec2 corner : CORNERS) {
        bounds_ = bounds_.including(positions_.emplace_back(place.apply(corner - Vec2{0.5, 0.5})));
        colors_.push_back(color);
    }
}

void ParticleQuads::flush(Painter& painter, const Paint& paint, const Placement& placement) {
    if (positions_.empty()) return;
    const std::size_t quads = positions_.size() / std::size(CORNERS);
    painter.drawTriangles({.positions = positions_,
                           .uvs = std::span(uvs_).first(positions_.size()),
                           .indices = std::span(indices_).first(quads * std::size(QUAD_INDICES)),
                           .colors = colors_,
                           .bounds = bounds_},
                          paint, placement);
    positions_.clear();
    colors_.clear();
}

}  // namespace dz
