/*
 * Keeps what a slot shows, along with its colours and deformation, and turns it into points in the
 * skeleton's coordinates. Keys are looked up through the skeleton's skins, and each change of
 * attachment ends in setAttachment. The points come from the bones' world transforms, which must
 * be up to date.
 */
#include "skeleton/pose/slot.h"

#include "skeleton/pose/skeleton.h"

namespace dz {

Slot::Slot(const SlotData& data, int index, const Skeleton& skeleton, Bone& bone)
    : data(data), index(index), bone(bone), skeleton_(skeleton) {
    setToSetupPose();
}

void Slot::setAttachment(AttachmentRef attachment) {
    // Setting the attachment already shown keeps its start time and its deformation.
    if (attachment == attachment_) return;
    attachment_ = std::move(attachment);
    shownSince_ = skeleton_.time;
    deform.clear();
}

void Slot::showKey(const std::optional<std::string>& key) {
    setAttachment(key ? skeleton_.getAttachmentByIndex(index, *key) : nullptr);
}

double Slot::attachmentTime() const {
    return skeleton_.time - shownSince_;
}

void Slot::setToSetupPose() {
    color = data.color;
    darkColor = data.darkColor;
    showKey(data.attachmentName);
}

void Slot::computeWorldVertices(std::vector<Vec2>& out) const {
    out.clear();
    if (const auto* region = showing<RegionAttachment>()) {
        for (const Vec2 corner : region->corners()) out.push_back(bone.localToWorld(corner));
    }
    const auto* shape = showing<VertexAttachment>();
    if (!shape) return;

    // A deformation of any other size is ignored.
    const bool isDeformed = deform.size() == shape->vertices.size();
    if (!shape->isWeighted()) {
        for (const Vec2 vertex : isDeformed ? deform : shape->vertices) out.push_back(bone.localToWorld(vertex));
        return;
    }
    // The points start at zero and gather a share from each weight; the slot's own bone plays no
    // part. Shares of 0.75 at x = 10 and 0.25 at x = 20 add up to 12.5.
    out.resize(shape->vertexCount);
    for (size_t i = 0; i < shape->weights.size(); ++i) {
        const BoneWeight& pull = shape->weights[i];
        const Vec2 local = shape->vertices[i] + (isDeformed ? deform[i] : Vec2{});
        out[pull.vertex] += skeleton_.bones[pull.bone].localToWorld(local) * pull.weight;
    }
}

}  // namespace dz
