/*
 * Keeps one parsed record for each slot of a skeleton and can swap a slot's picture through a skin
 * of its own. Records come from the slot names or, where given, from the slots of a second JSON.
 * That skin starts as a copy of the default one and reaches the skeleton as a pointer to a member,
 * so this object must outlast its use there.
 */
#include "skeleton/wheels/skeleton_custom_data.h"

#include <algorithm>

#include "engine/core/error.h"
#include "foundation/json/json.h"
#include "foundation/json/json_reader.h"
#include "skeleton/pose/skeleton.h"

namespace dz {

SkeletonCustomData::SkeletonCustomData(Skeleton& skeleton)
    : skeleton_(skeleton), rootConfig_(CustomData::parse(skeleton.data().config)) {
    // Filled in the order of the slots and later read by slot.index, so the two must agree.
    for (const Slot& slot : skeleton.slots) records_.push_back(CustomData::parse(slot.data.name));
}

// The delegated constructor has already filled the records, so a slot with no attachment or no
// twin keeps the one from its own name. Of several twins the first counts.
SkeletonCustomData::SkeletonCustomData(Skeleton& skeleton, const JsonReader& psdJson) : SkeletonCustomData(skeleton) {
    rootConfig_ = CustomData::parse(psdJson["skeleton"]["config"].json().text());
    const std::vector<JsonReader> psdSlots = psdJson["slots"].items();
    const auto attachmentName = [](const JsonReader& psdSlot) { return psdSlot["attachment"].text(""); };
    for (const Slot& slot : skeleton.slots) {
        if (!slot.attachment()) continue;
        const auto twin = std::ranges::find(psdSlots, slot.attachment()->name, attachmentName);
        if (twin != psdSlots.end()) records_[slot.index] = CustomData::parse((*twin)["name"].text());
    }
}

const CustomData& SkeletonCustomData::of(const Slot& slot) const {
    return records_[slot.index];
}

const CustomData* SkeletonCustomData::getTargetCustomData(const Attachment& attachment) const {
    for (const Slot& slot : skeleton_.slots) {
        // Compares addresses, not names, so a copy of a shown attachment is not found.
        if (slot.attachment().get() == &attachment) return &of(slot);
    }
    return nullptr;
}

void SkeletonCustomData::customDataForEach(const std::function<void(const CustomData&, Slot&)>& visit) const {
    for (Slot& slot : skeleton_.slots) visit(of(slot), slot);
}

void SkeletonCustomData::refreshAttachment(std::string_view slotName) {
    Slot* slot = skeleton_.findSlot(slotName);
    require(slot, "Slot not found: {}", slotName);
    // The slot then shows a new object, and pointers to the former attachment no longer match it.
    if (slot->attachment()) slot->setAttachment(slot->attachment()->copy());
}

void SkeletonCustomData::newCustomedSkin(std::string_view slotName, const std::string& newName, Vec2 fromPoint,
                                         Vec2 toPoint) {
    // Copied once only, so later calls keep the replacements made before.
    if (!customedSkin_ && skeleton_.data().defaultSkin) customedSkin_ = *skeleton_.data().defaultSkin;
    Slot* slot = skeleton_.findSlot(slotName);
    const auto key = slot && customedSkin_ ? customedSkin_->keyOf(slot->index, slot->attachment()) : std::nullopt;
    require(key && slot->showing<RegionAttachment>(), "Can't find slot!!!");

    auto moved = std::make_shared<RegionAttachment>(*slot->showing<RegionAttachment>());
    moved->name = newName;
    // Subtracting two converted points cancels the bone's position and leaves its turn and scale:
    // at scale 2, unturned, going from (10, 0) to (30, 0) adds (10, 0).
    moved->position += slot->bone.worldToLocal(toPoint) - slot->bone.worldToLocal(fromPoint);
    // Stored under the key it was found by, not under newName, so a further call for this slot
    // finds it again.
    customedSkin_->setAttachment(slot->index, *key, moved);
    skeleton_.setSkinByReference(&*customedSkin_);
    slot->setAttachment(std::move(moved));
}

}  // namespace dz
