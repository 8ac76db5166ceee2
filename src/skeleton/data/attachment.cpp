/*
 * Builds the drawn corners of a region and copies attachments of each kind. Copies with vertices
 * go through one helper, so that deform keys still find them, while regions and points are copied
 * plainly.
 */
#include "skeleton/data/attachment.h"

namespace dz {
namespace {

/// The copy goes on following the deform keys that moved the original.
template <class T>
std::shared_ptr<Attachment> copyWithDeform(const T& source) {
    auto copy = std::make_shared<T>(source);
    // A copy of a copy keeps the first original, because keys are matched by that address. The
    // pointer owns nothing.
    if (!copy->deformSource) copy->deformSource = &source;
    return copy;
}

}  // namespace

std::array<Vec2, 4> RegionAttachment::corners() const {
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The flip of y puts texture corner (0, 0) at (-0.5, 0.5), the top left; a size of 100 by
        // 40 makes it (-50, 20) before rotation.
        const Vec2 fromCenter{UVS[i].x - 0.5, 0.5 - UVS[i].y};
        corners[i] = position + (fromCenter * size * scale).rotatedDegrees(rotation);
    }
    return corners;
}

void MeshAttachment::setParentMesh(const MeshAttachment& parent) {
    vertexCount = parent.vertexCount;
    vertices = parent.vertices;
    weights = parent.weights;
    uvs = parent.uvs;
    triangles = parent.triangles;
    hullLength = parent.hullLength;
}

std::shared_ptr<Attachment> RegionAttachment::copy() const {
    return std::make_shared<RegionAttachment>(*this);
}

std::shared_ptr<Attachment> PointAttachment::copy() const {
    return std::make_shared<PointAttachment>(*this);
}

std::shared_ptr<Attachment> MeshAttachment::copy() const {
    return copyWithDeform(*this);
}

std::shared_ptr<Attachment> PathAttachment::copy() const {
    return copyWithDeform(*this);
}

std::shared_ptr<Attachment> BoundingBoxAttachment::copy() const {
    return copyWithDeform(*this);
}

std::shared_ptr<Attachment> ClippingAttachment::copy() const {
    return copyWithDeform(*this);
}

}  // namespace dz
