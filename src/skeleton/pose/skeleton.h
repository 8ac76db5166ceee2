#pragma once

#include "skeleton/data/skeleton_data.h"
#include "skeleton/pose/constraints.h"
#include "skeleton/pose/slot.h"
#include "skeleton/pose/update_order.h"

namespace dz {

/// One posable instance of skeleton data, with no display of its own. The lists have the order of the data's and never
/// change in length. A lookup answers null, or an index of -1, for an unknown name.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataRef data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    virtual ~Skeleton() = default;

    const SkeletonData& data() const { return *data_; }

    /// Works out every bone's world transform from the local poses and the constraints.
    void updateWorldTransform();
    /// Decides anew which bones and constraints are active, and in which order they are updated.
    void updateCache() { updateOrder_ = planUpdates(*this); }
    const UpdateOrder& updateOrder() const { return updateOrder_; }
    void update(double seconds) { time += seconds; }

    void setToSetupPose();
    /// And the constraints.
    void setBonesToSetupPose();
    /// And the draw order.
    void setSlotsToSetupPose();
    void setSetupDrawOrder();

    /// Null at first, when only the default skin is used.
    const Skin* skin() const { return skin_; }
    /// Throws for an unknown name.
    void setSkin(std::string_view name);
    void setSkinByReference(const Skin* skin);
    AttachmentRef getAttachment(std::string_view slotName, std::string_view attachmentName) const;
    /// From the current skin, else the default one.
    AttachmentRef getAttachmentByIndex(int slotIndex, std::string_view attachmentName) const;
    /// Empties the slot when no attachment is named. Throws when either name is unknown.
    void setAttachment(std::string_view slotName, std::optional<std::string_view> attachmentName);

    Bone& getRootBone() { return bones.front(); }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    IkConstraint* findIkConstraint(std::string_view name);
    TransformConstraint* findTransformConstraint(std::string_view name);
    PathConstraint* findPathConstraint(std::string_view name);
    int findBoneIndex(std::string_view name) const { return data_->findBoneIndex(name); }
    int findSlotIndex(std::string_view name) const { return data_->findSlotIndex(name); }

    /// Around the regions and meshes shown. With none, the box is inside out, so that uniting with it does nothing.
    Rect getBounds() const;
    /// What root bones stand in.
    Transform placement() const { return Transform::from(position, 0, scale); }

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Slot*> drawOrder;  ///< Back to front.
    std::vector<IkConstraint> ikConstraints;
    std::vector<TransformConstraint> transformConstraints;
    std::vector<PathConstraint> pathConstraints;

    Color color;
    Vec2 position;
    Vec2 scale{1, 1};
    double time = 0;  ///< Seconds.

private:
    SkeletonDataRef data_;
    const Skin* skin_ = nullptr;
    UpdateOrder updateOrder_;
};

}  // namespace dz
