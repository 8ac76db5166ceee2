/*
 * Builds a posable skeleton from its data, carries out its update plan, and looks up its parts and
 * attachments. Bones are made first, then slots, then constraints, since each of these points into
 * the lists before it, and the plan comes last because it needs them all. Local poses and
 * constraint values are written first; updateWorldTransform then runs the planned steps over them.
 * The plan depends on the skin, so a change of skin makes a new one.
 */
#include "skeleton/pose/skeleton.h"

#include "engine/core/error.h"

namespace dz {
namespace {

constexpr double FAR_AWAY = 99999999;

// Turns the -1 of a failed lookup into null. An index past the end is not checked for.
template <class T>
T* at(std::vector<T>& list, int index) {
    return index >= 0 ? &list[index] : nullptr;
}

template <class Data, class Target, class Constraint>
void makeConstraints(const std::vector<Data>& definitions, std::vector<Bone>& bones, std::vector<Target>& targets,
                     std::vector<Constraint>& out) {
    out.reserve(definitions.size());
    for (const Data& definition : definitions) {
        std::vector<Bone*> constrained;
        for (const int index : definition.bones) constrained.push_back(&bones[index]);
        out.emplace_back(definition, targets[definition.target], std::move(constrained));
    }
}

}  // namespace

Skeleton::Skeleton(SkeletonDataRef data) : data_(std::move(data)) {
    require(data_, "data cannot be nil");
    // Bones and slots point at each other, so their lists must never move.
    bones.reserve(data_->bones.size());
    // The data must list a parent before its children, because the pointer is taken from the bones
    // made so far. A bone without a parent gets index -1 and so null.
    for (const BoneData& definition : data_->bones) {
        Bone& bone = bones.emplace_back(definition, *this, at(bones, definition.parent.value_or(-1)));
        if (bone.parent) bone.parent->children.push_back(&bone);
    }
    slots.reserve(data_->slots.size());
    for (const SlotData& definition : data_->slots)
        slots.emplace_back(definition, static_cast<int>(slots.size()), *this, bones[definition.bone]);
    setSetupDrawOrder();

    makeConstraints(data_->ikConstraints, bones, bones, ikConstraints);
    makeConstraints(data_->transformConstraints, bones, bones, transformConstraints);
    makeConstraints(data_->pathConstraints, bones, slots, pathConstraints);
    updateCache();
}

void Skeleton::updateWorldTransform() {
    // These bones have their applied pose read by a constraint before any step of their own has
    // set it. Without the reset the constraint would start from its own result of the last update,
    // and its effect would pile up.
    for (Bone* bone : updateOrder_.resetBones) bone->resetApplied();
    for (PoseStep* step : updateOrder_.steps) step->update();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones) bone.setToSetupPose();
    for (IkConstraint& constraint : ikConstraints) constraint.setToSetupPose();
    for (TransformConstraint& constraint : transformConstraints) constraint.setToSetupPose();
    for (PathConstraint& constraint : pathConstraints) constraint.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    setSetupDrawOrder();
    for (Slot& slot : slots) slot.setToSetupPose();
}

void Skeleton::setSetupDrawOrder() {
    drawOrder.clear();
    for (Slot& slot : slots) drawOrder.push_back(&slot);
}

void Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    require(skin, "Skin not found: {}", name);
    setSkinByReference(skin);
}

// Swaps attachments by key: what a slot shows from the old skin is replaced by what the new skin
// has under the same key. Without an old skin, the key is the slot's setup attachment, whatever it
// shows now. A slot for which the new skin has nothing keeps its attachment, and so do all slots
// when `skin` is null.
void Skeleton::setSkinByReference(const Skin* skin) {
    if (skin == skin_) return;
    for (Slot& slot : slots) {
        const auto key = skin_ ? skin_->keyOf(slot.index, slot.attachment()) : slot.data.attachmentName;
        if (!skin || !key) continue;
        if (AttachmentRef attachment = skin->getAttachment(slot.index, *key)) slot.setAttachment(std::move(attachment));
    }
    // Set only after the loop, which still needs the old skin to find the keys, but before
    // updateCache(), which reads the new one.
    skin_ = skin;
    updateCache();
}

AttachmentRef Skeleton::getAttachment(std::string_view slotName, std::string_view attachmentName) const {
    return getAttachmentByIndex(findSlotIndex(slotName), attachmentName);
}

AttachmentRef Skeleton::getAttachmentByIndex(int slotIndex, std::string_view attachmentName) const {
    // The current skin comes first, so its attachment hides one of the same name in the default
    // skin.
    for (const Skin* skin : {skin_, data_->defaultSkin}) {
        if (!skin) continue;
        if (AttachmentRef attachment = skin->getAttachment(slotIndex, attachmentName)) return attachment;
    }
    return nullptr;
}

void Skeleton::setAttachment(std::string_view slotName, std::optional<std::string_view> attachmentName) {
    Slot* slot = findSlot(slotName);
    require(slot, "Slot not found: {}", slotName);
    if (!attachmentName) return slot->setAttachment(nullptr);
    AttachmentRef attachment = getAttachmentByIndex(slot->index, *attachmentName);
    // Checked before the slot is touched, so a failed call leaves it showing what it did.
    require(attachment, "Attachment not found: {}, for slot: {}", *attachmentName, slotName);
    slot->setAttachment(std::move(attachment));
}

Bone* Skeleton::findBone(std::string_view name) {
    return at(bones, findBoneIndex(name));
}

Slot* Skeleton::findSlot(std::string_view name) {
    return at(slots, findSlotIndex(name));
}

IkConstraint* Skeleton::findIkConstraint(std::string_view name) {
    return at(ikConstraints, data_->findIkConstraintIndex(name));
}

TransformConstraint* Skeleton::findTransformConstraint(std::string_view name) {
    return at(transformConstraints, data_->findTransformConstraintIndex(name));
}

PathConstraint* Skeleton::findPathConstraint(std::string_view name) {
    return at(pathConstraints, data_->findPathConstraintIndex(name));
}

Rect Skeleton::getBounds() const {
    // Starts inside out so that the first vertex sets all four sides: a lone vertex at (5, 7)
    // gives a box of no size there.
    Rect bounds{FAR_AWAY, FAR_AWAY, -FAR_AWAY, -FAR_AWAY};
    std::vector<Vec2> vertices;
    for (const Slot& slot : slots) {
        // Inactive bones get no update steps, so their world transforms may be out of date and
        // their slots are left out. The others are measured as of the last updateWorldTransform.
        if (!slot.bone.active || !(slot.showing<RegionAttachment>() || slot.showing<MeshAttachment>())) continue;
        slot.computeWorldVertices(vertices);
        for (const Vec2 vertex : vertices) bounds = bounds.including(vertex);
    }
    return bounds;
}

}  // namespace dz
