/*
 * Finds the records of a skeleton by name and keeps the animations that are added at run time. The
 * searches run through the lists from the front, so the first of two equal names wins. Added
 * animations go into the same list as the file's, with a dictionary that holds their places in it.
 */
#include "skeleton/data/skeleton_data.h"

#include <algorithm>

#include "skeleton/animation/animation.h"

namespace dz {
namespace {

template <class Record>
const Record* named(const std::vector<Record>& records, std::string_view name) {
    // The answer points into the vector itself, so it lasts only until that vector grows or is
    // replaced.
    const auto found = std::ranges::find(records, name, &Record::name);
    return found != records.end() ? &*found : nullptr;
}

template <class Record>
int indexNamed(const std::vector<Record>& records, std::string_view name) {
    const Record* record = named(records, name);
    // The distance from the first element is the index: the third record gives 2.
    return record ? static_cast<int>(record - records.data()) : -1;
}

}  // namespace

SkeletonData SkeletonData::clone(const SkeletonData& source) {
    // The skins are shared pointers, so a default skin taken from that list is the same object in
    // both. The dictionary's places stay right because the list is copied in the same order.
    SkeletonData copy = source;
    copy.position = {};
    copy.fps.reset();
    copy.imagesPath.clear();
    copy.config.clear();
    return copy;
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::name);
    return found != skins.end() ? found->get() : nullptr;
}

AnimationRef SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found != animations.end() ? *found : nullptr;
}

const BoneData* SkeletonData::findBone(std::string_view name) const {
    return named(bones, name);
}

const SlotData* SkeletonData::findSlot(std::string_view name) const {
    return named(slots, name);
}

const EventData* SkeletonData::findEvent(std::string_view name) const {
    return named(events, name);
}

const IkConstraintData* SkeletonData::findIkConstraint(std::string_view name) const {
    return named(ikConstraints, name);
}

const TransformConstraintData* SkeletonData::findTransformConstraint(std::string_view name) const {
    return named(transformConstraints, name);
}

const PathConstraintData* SkeletonData::findPathConstraint(std::string_view name) const {
    return named(pathConstraints, name);
}

int SkeletonData::findBoneIndex(std::string_view name) const {
    return indexNamed(bones, name);
}

int SkeletonData::findSlotIndex(std::string_view name) const {
    return indexNamed(slots, name);
}

int SkeletonData::findIkConstraintIndex(std::string_view name) const {
    return indexNamed(ikConstraints, name);
}

int SkeletonData::findTransformConstraintIndex(std::string_view name) const {
    return indexNamed(transformConstraints, name);
}

int SkeletonData::findPathConstraintIndex(std::string_view name) const {
    return indexNamed(pathConstraints, name);
}

AttachmentRef SkeletonData::getAttachment(std::string_view slotName, std::string_view attachmentName) const {
    // An unknown slot is looked up as -1, under which a skin normally has nothing, so the answer
    // is null as well.
    return defaultSkin ? defaultSkin->getAttachment(findSlotIndex(slotName), attachmentName) : nullptr;
}

void SkeletonData::addAnimation(AnimationRef animation) {
    // The next free place is noted before the list grows. With three animations from the file, a
    // new "walk" gets place 3, and a second "walk" overwrites place 3. A "walk" of the file stays
    // where it is, and findAnimation still meets it first. The animation must not be null, and the
    // list must not be reordered or shortened afterwards, or the places go wrong.
    const auto [entry, isNew] = animationsDict_.try_emplace(animation->name, animations.size());
    if (isNew) animations.emplace_back();
    animations[entry->second] = std::move(animation);
}

AnimationRef SkeletonData::findAnimationInDict(std::string_view name) const {
    const auto entry = animationsDict_.find(name);
    return entry != animationsDict_.end() ? animations[entry->second] : nullptr;
}

}  // namespace dz
