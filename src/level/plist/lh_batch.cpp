/*
 * Builds a batch and its sprites from a scene dictionary, and finds those sprites by name or tag.
 * Creation goes through one function pointer shared by the whole program, which setDynamicLoad
 * switches between making sprites at once and handing their dictionaries to the texture store. A
 * batch keeps the mode it was made with, so the switch has to come before the batches it is meant
 * for.
 */
#include "level/plist/lh_batch.h"

#include "graphics/texture_store.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_sprite.h"

namespace dz {
namespace {

using Constructor = LHBatch* (*)(Group&, const LHDictionary*);
Constructor inForce = &LHBatch::originalBatchWithDictionary;

// The counter belongs to the calling constructor function and moves only for nameless batches, so
// both modes can give out an UntitledBatch_0.
LHBatch* make(Group& parent, const LHDictionary* node, int& counter, bool isDynamic) {
    if (!node) {
        lh_print("Invalid LHBatch initialization! - dictionary is nil");
        return nullptr;
    }
    auto& batch = parent.add<LHBatch>(*node, isDynamic);
    if (batch.lhUniqueName.empty()) batch.lhUniqueName = fmt::format("UntitledBatch_{}", counter++);
    // Copied only once the name is final, so that the LevelObject never holds an empty one in
    // place of the generated name.
    batch.ensure<LevelObject>().lhUniqueName = batch.lhUniqueName;
    const std::optional<LHArray> children =
        node->objectForKey("Children") ? node->arrayForKey("Children") : std::nullopt;
    for (int i = 1; children && i <= children->count(); ++i) {
        if (const std::optional<LHDictionary> child = children->dictAtIndex(i)) batch.addChildFromDictionary(*child);
    }
    return &batch;
}

}  // namespace

void removeEachChild(Group& group) {
    while (group.numChildren() > 0) {
        const int before = group.numChildren();
        group.child(0).removeSelf();
        // A child that stays in the group after its removeSelf would keep this loop running
        // forever, so it ends as soon as the count fails to drop.
        if (group.numChildren() >= before) break;
    }
}

LHBatch* LHBatch::batchWithDictionary(Group& parent, const LHDictionary* node) {
    return inForce(parent, node);
}

LHBatch* LHBatch::originalBatchWithDictionary(Group& parent, const LHDictionary* node) {
    static int untitled = 0;
    return make(parent, node, untitled, false);
}

LHBatch* LHBatch::myBatchWithDictionary(Group& parent, const LHDictionary* node) {
    static int untitled = 0;
    return make(parent, node, untitled, true);
}

void LHBatch::setDynamicLoad(bool isDynamic) {
    inForce = isDynamic ? &LHBatch::myBatchWithDictionary : &LHBatch::originalBatchWithDictionary;
}

LHBatch::LHBatch(const LHDictionary& node, bool isDynamic) : isDynamic_(isDynamic) {
    lhImagePath = node.stringForKey("SheetImage");
    lhZOrder = node.intForKey("ZOrder");
    lhUniqueName = node.objectForKey("UniqueName") ? node.stringForKey("UniqueName") : "";
    // UniqueName wins over SheetName; if both are missing or empty, make supplies the generated
    // name.
    if (lhUniqueName.empty() && node.objectForKey("SheetName")) lhUniqueName = node.stringForKey("SheetName");
    if (auto custom = customClassOfNode(node)) {
        lhUserClassName = custom->className();
        ensure<LevelObject>().lhUserCustomInfo = custom->properties();
        // Moved last, since custom is empty afterwards and the lines above still read from it.
        lhUserCustomInfo = std::move(custom);
    }
}

void LHBatch::addChildFromDictionary(const LHDictionary& child) {
    const std::string type = child.stringForKey("NodeType");
    if (type == "LHSprite") {
        // In dynamic mode no sprite exists after this call, so lookups on the batch do not find it
        // yet.
        if (isDynamic_) {
            textureStore().addDynamicLoadedSprite("LHSprite", child, this);
        } else if (LHSprite* sprite = LHSprite::spriteWithDictionary(*this, child)) {
            sprite->lhParentLoader = lhParentLoader;
        }
    } else if (type == "LHBezier" || type == "LHBatch" || type == "LHLayer") {
        lh_print(fmt::format("ERROR: Batch nodes should not have {} as children.", type));
    }
}

// Looks at direct children only, and the first of several with the same name wins.
LHSprite* LHBatch::spriteWithUniqueName(std::string_view name) const {
    for (DisplayObject& child : children()) {
        if (auto* sprite = dynamic_cast<LHSprite*>(&child); sprite && levelObject(*sprite).lhUniqueName == name)
            return sprite;
    }
    return nullptr;
}

ObjectList LHBatch::allSprites() const {
    return childHandles();
}

ObjectList LHBatch::spritesWithTag(int tag) const {
    ObjectList sprites;
    for (DisplayObject& child : children()) {
        if (levelObject(child).lhTag == tag) sprites.emplace_back(&child);
    }
    return sprites;
}

void LHBatch::removeSelf() {
    // The children go first, each through its own removeSelf, while the batch is still in place.
    removeEachChild(*this);
    Group::removeSelf();
}

}  // namespace dz
