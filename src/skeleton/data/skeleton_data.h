#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "skeleton/data/definitions.h"
#include "skeleton/data/skin.h"

namespace dz {

class Animation;
using AnimationRef = std::shared_ptr<const Animation>;

/// Everything read from one skeleton file. It is shared by all skeletons made from it, and by their animation states.
/// A lookup answers the first record of that name; for an unknown name, null or an index of -1.
class SkeletonData {
public:
    /// Shares the skins and animations, and leaves out the position, `fps`, `imagesPath` and `config`.
    static SkeletonData clone(const SkeletonData& source);

    const BoneData* findBone(std::string_view name) const;
    const SlotData* findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const EventData* findEvent(std::string_view name) const;
    AnimationRef findAnimation(std::string_view name) const;
    const IkConstraintData* findIkConstraint(std::string_view name) const;
    const TransformConstraintData* findTransformConstraint(std::string_view name) const;
    const PathConstraintData* findPathConstraint(std::string_view name) const;

    int findBoneIndex(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    int findIkConstraintIndex(std::string_view name) const;
    int findTransformConstraintIndex(std::string_view name) const;
    int findPathConstraintIndex(std::string_view name) const;

    /// From the default skin.
    AttachmentRef getAttachment(std::string_view slotName, std::string_view attachmentName) const;

    /// Adds an animation made while the app runs. It replaces an earlier added one of its name, never one of the file.
    void addAnimation(AnimationRef animation);
    /// Finds added animations only.
    AnimationRef findAnimationInDict(std::string_view name) const;

    std::string version;
    std::string hash;
    Vec2 position;
    Vec2 size;
    std::optional<double> fps;
    std::string imagesPath;
    std::string config;  ///< Settings of the whole skeleton, as CustomData reads them.

    std::vector<BoneData> bones;  ///< Parents stand before their children.
    std::vector<SlotData> slots;  ///< Back to front.
    std::vector<IkConstraintData> ikConstraints;
    std::vector<TransformConstraintData> transformConstraints;
    std::vector<PathConstraintData> pathConstraints;
    std::vector<std::shared_ptr<const Skin>> skins;
    const Skin* defaultSkin = nullptr;
    std::vector<EventData> events;
    std::vector<AnimationRef> animations;

private:
    std::map<std::string, size_t, std::less<>> animationsDict_;
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

}  // namespace dz
