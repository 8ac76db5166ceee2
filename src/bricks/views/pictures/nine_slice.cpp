/*
 * Builds a rectangular mesh of nine cells and moves its inner grid lines against a parent's
 * stretch. The constructor turns picture offsets into border widths and lays out vertices and
 * texture coordinates once. Later calls move only vertices, so each cell keeps its part of the
 * picture.
 */
#include "bricks/views/pictures/nine_slice.h"

namespace dz {
namespace {

/// The vertices are a lattice of 4 x 4, numbered along the rows.
constexpr int LINES = 4;
constexpr double MIN_SLICE = 2;

SliceOffsets sliceSizes(SliceOffsets offsets, double factor) {
    const auto sized = [factor](double offset) { return (offset > 0 ? offset : MIN_SLICE) * factor; };
    return {sized(offsets.left), sized(offsets.right), sized(offsets.up), sized(offsets.down)};
}

MeshData lattice(Vec2 size, SliceOffsets slices) {
    MeshData data;
    for (const double y : {0.0, slices.up, size.y - slices.down, size.y}) {
        for (const double x : {0.0, slices.left, size.x - slices.right, size.x}) {
            data.vertices.push_back(Vec2{x, y} - size / 2);
            data.uvs.push_back(Vec2{x, y} / size);
        }
    }
    for (int row = 0; row < LINES - 1; ++row) {
        for (int column = 0; column < LINES - 1; ++column) {
            const int corner = row * LINES + column, below = corner + LINES;
            // Two triangles per cell that share the diagonal: the first cell gives 0, 1, 4 and 4,
            // 1, 5.
            data.indices.insert(data.indices.end(), {corner, corner + 1, below, below, corner + 1, below + 1});
        }
    }
    return data;
}

}  // namespace

NineSlice::NineSlice(TextureRef texture, Vec2 size, SliceOffsets offsets, double sliceFactor)
    : NineSlice(size, sliceSizes(offsets, sliceFactor)) {
    setFill(std::move(texture));
}

NineSlice::NineSlice(Vec2 size, SliceOffsets slices) : Mesh(lattice(size, slices)), size_(size), slices_(slices) {}

void NineSlice::scaleSlices(Vec2 factor) {
    // Only the stored widths change; the vertices follow at the next scaleHorizontal or
    // scaleVertical.
    slices_ = {slices_.left * factor.x, slices_.right * factor.x, slices_.up * factor.y, slices_.down * factor.y};
}

// Works from the stored size and borders, so repeated calls do not add up. With a width of 100, a
// left border of 10 and a scale of 2, column 1 goes to -45, and the parent stretches those 5 units
// back to 10. The scale must not be 0.
void NineSlice::scaleHorizontal(double scale) {
    for (int row = 0; row < LINES; ++row) {
        const int left = row * LINES + 1, right = left + 1;
        setVertex(left, {-size_.x / 2 + slices_.left / scale, vertex(left).y});
        setVertex(right, {size_.x / 2 - slices_.right / scale, vertex(right).y});
    }
}

void NineSlice::scaleVertical(double scale) {
    for (int column = 0; column < LINES; ++column) {
        const int top = LINES + column, bottom = top + LINES;
        setVertex(top, {vertex(top).x, -size_.y / 2 + slices_.up / scale});
        setVertex(bottom, {vertex(bottom).x, size_.y / 2 - slices_.down / scale});
    }
}

}  // namespace dz
