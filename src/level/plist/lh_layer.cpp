/*
 * Builds a layer and its children from a property-list dictionary and searches the resulting tree.
 * A layer is first added to its parent and named, then each entry of its child list goes through
 * addChildFromDictionary, which picks the builder by node type and hands the result to addChild.
 * Nested layers take the same path, through whichever of the two constructors is in force. Name
 * lookups descend into child layers, while the lists stay with direct children and the contents of
 * batches.
 */
#include "level/plist/lh_layer.h"

#include "graphics/texture_store.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_settings.h"
#include "level/plist/lh_sprite.h"

namespace dz {
namespace {

using Constructor = LHLayer* (*)(Group&, const LHDictionary*);
// Shared by the whole program. Nested layers follow it too, since addChildFromDictionary also goes
// through layerWithDictionary.
Constructor inForce = &LHLayer::originalLayerWithDictionary;

// The counter belongs to the calling constructor, so each variant numbers its unnamed layers by
// itself, starting with UntitledLayer_0. It moves on only when a name is missing.
LHLayer* make(Group& parent, const LHDictionary* node, int& counter, bool isDynamic) {
    if (!node) {
        lh_print("Invalid LHLayer initialization! - dictionary is nil");
        return nullptr;
    }
    auto& layer = parent.add<LHLayer>(*node, isDynamic);
    if (layer.lhUniqueName.empty()) layer.lhUniqueName = fmt::format("UntitledLayer_{}", counter++);
    // The LevelObject holds its own copy of the name, so a later change to one does not reach the
    // other.
    layer.ensure<LevelObject>().lhUniqueName = layer.lhUniqueName;
    // Asking objectForKey first keeps a layer without children quiet, as arrayForKey prints a line
    // for a missing key.
    const std::optional<LHArray> children =
        node->objectForKey("Children") ? node->arrayForKey("Children") : std::nullopt;
    // LHArray counts from 1, so the last index is count() itself. Elements that are not
    // dictionaries are passed over.
    for (int i = 1; children && i <= children->count(); ++i) {
        if (const std::optional<LHDictionary> child = children->dictAtIndex(i)) layer.addChildFromDictionary(*child);
    }
    return &layer;
}

template <class T, class Container>
std::vector<T*> childrenOf(const Container& group) {
    std::vector<T*> found;
    for (DisplayObject& child : group.children()) {
        if (auto* node = dynamic_cast<T*>(&child)) found.push_back(node);
    }
    return found;
}

// A node without a tag never matches, not even for tag 0.
template <class T>
std::vector<T*> withTag(std::vector<T*> nodes, int tag) {
    std::erase_if(nodes, [&](const T* node) { return !node->lhTag || *node->lhTag != tag; });
    return nodes;
}

}  // namespace

LHLayer* LHLayer::layerWithDictionary(Group& parent, const LHDictionary* node) {
    return inForce(parent, node);
}

LHLayer* LHLayer::originalLayerWithDictionary(Group& parent, const LHDictionary* node) {
    static int untitled = 0;
    return make(parent, node, untitled, false);
}

LHLayer* LHLayer::myLayerWithDictionary(Group& parent, const LHDictionary* node) {
    static int untitled = 0;
    return make(parent, node, untitled, true);
}

// Affects layers made from now on. Those already made keep their own isDynamic_, which still
// decides how they add sprites and beziers.
void LHLayer::setDynamicLoad(bool isDynamic) {
    inForce = isDynamic ? &LHLayer::myLayerWithDictionary : &LHLayer::originalLayerWithDictionary;
}

LHLayer::LHLayer(const LHDictionary& node, bool isDynamic) : isDynamic_(isDynamic) {
    lhUniqueName = node.objectForKey("UniqueName") ? node.stringForKey("UniqueName") : "";
    if (auto custom = customClassOfNode(node)) {
        lhUserClassName = custom->className();
        // The properties are read before custom is moved into the record two steps on; the order
        // must stay.
        ensure<LevelObject>().lhUserCustomInfo = custom->properties();
        lhUserCustomInfo = std::move(custom);
    }
    lhZOrder = node.intForKey("ZOrder");
}

// Node types not named here are skipped without a message. For a sprite of a dynamic layer, made
// stays null as well, because the texture store only receives the entry and the layer it belongs
// to.
void LHLayer::addChildFromDictionary(const LHDictionary& child) {
    const std::string type = child.stringForKey("NodeType");
    DisplayObject* made = nullptr;
    if (type == "LHBatch") {
        made = LHBatch::batchWithDictionary(*this, &child);
    } else if (type == "LHSprite") {
        if (isDynamic_) {
            textureStore().addDynamicLoadedSprite("LHSprite", child, this);
        } else {
            made = LHSprite::spriteWithDictionary(*this, child);
        }
    } else if (type == "LHBezier") {
        // A dynamic layer never looks for a track, so each of its beziers becomes a plain LHBezier
        // without options.
        const std::optional<TrackOptions> options = isDynamic_ ? std::nullopt : detectTrack(child);
        if (options && options->isBezierTrack) {
            made = &LHBezierTrack::bezierWithDictionary(*this, child, *options);
        } else {
            made = LHBezier::bezierWithDictionary(*this, child, options);
        }
    } else if (type == "LHLayer") {
        made = LHLayer::layerWithDictionary(*this, &child);
    }
    if (made) addChild(*made);
}

void LHLayer::addChild(DisplayObject& node) {
    // The builders above were given this layer as their parent. The test avoids a second insert
    // for a node that already sits here and moves in one from elsewhere.
    if (node.parent() != this) insert(node);
    // The child gets the loader the layer holds at this moment. Beziers and tracks get none here.
    if (auto* sprite = dynamic_cast<LHSprite*>(&node)) sprite->lhParentLoader = lhParentLoader;
    if (auto* batch = dynamic_cast<LHBatch*>(&node)) batch->lhParentLoader = lhParentLoader;
    if (auto* layer = dynamic_cast<LHLayer*>(&node)) layer->lhParentLoader = lhParentLoader;
}

// Tests each child layer's name before descending into it. The layer on which the search starts is
// not itself a candidate.
LHLayer* LHLayer::layerWithUniqueName(std::string_view name) const {
    for (LHLayer* layer : allLayers()) {
        if (layer->lhUniqueName == name) return layer;
        if (LHLayer* found = layer->layerWithUniqueName(name)) return found;
    }
    return nullptr;
}

LHBatch* LHLayer::batchWithUniqueName(std::string_view name) const {
    for (DisplayObject& child : children()) {
        if (auto* batch = dynamic_cast<LHBatch*>(&child); batch && batch->lhUniqueName == name) return batch;
        if (auto* layer = dynamic_cast<LHLayer*>(&child)) {
            if (LHBatch* found = layer->batchWithUniqueName(name)) return found;
        }
    }
    return nullptr;
}

// A sprite's name is read from its LevelObject, while batches and layers carry theirs as a member.
// Batches answer for the sprites they hold.
LHSprite* LHLayer::spriteWithUniqueName(std::string_view name) const {
    for (DisplayObject& child : children()) {
        if (auto* sprite = dynamic_cast<LHSprite*>(&child); sprite && levelObject(*sprite).lhUniqueName == name)
            return sprite;
        if (auto* batch = dynamic_cast<LHBatch*>(&child)) {
            if (LHSprite* found = batch->spriteWithUniqueName(name)) return found;
        }
        if (auto* layer = dynamic_cast<LHLayer*>(&child)) {
            if (LHSprite* found = layer->spriteWithUniqueName(name)) return found;
        }
    }
    return nullptr;
}

LHBezier* LHLayer::bezierWithUniqueName(std::string_view name) const {
    for (DisplayObject& child : children()) {
        if (auto* bezier = dynamic_cast<LHBezier*>(&child); bezier && bezier->lhUniqueName == name) return bezier;
        if (auto* layer = dynamic_cast<LHLayer*>(&child)) {
            if (LHBezier* found = layer->bezierWithUniqueName(name)) return found;
        }
    }
    return nullptr;
}

std::vector<LHLayer*> LHLayer::allLayers() const {
    return childrenOf<LHLayer>(*this);
}

std::vector<LHBatch*> LHLayer::allBatches() const {
    return childrenOf<LHBatch>(*this);
}

std::vector<LHBezier*> LHLayer::allBeziers() const {
    return childrenOf<LHBezier>(*this);
}

std::vector<LHBezierTrack*> LHLayer::allBezierTracks() const {
    return childrenOf<LHBezierTrack>(*this);
}

// Sprites inside child layers are left out, unlike in spriteWithUniqueName, which descends into
// them.
ObjectList LHLayer::allSprites() const {
    ObjectList sprites;
    for (DisplayObject& child : children()) {
        if (dynamic_cast<LHSprite*>(&child) || dynamic_cast<LHBezierTrack*>(&child)) sprites.emplace_back(&child);
        if (auto* batch = dynamic_cast<LHBatch*>(&child)) {
            const ObjectList more = batch->allSprites();
            sprites.insert(sprites.end(), more.begin(), more.end());
        }
    }
    return sprites;
}

std::vector<LHLayer*> LHLayer::layersWithTag(int tag) const {
    return withTag(allLayers(), tag);
}

std::vector<LHBatch*> LHLayer::batchesWithTag(int tag) const {
    return withTag(allBatches(), tag);
}

// Compares lhTag as it stands, whereas withTag first tests for a value and then dereferences it.
std::vector<LHBezier*> LHLayer::beziersWithTag(int tag) const {
    std::vector<LHBezier*> beziers = allBeziers();
    std::erase_if(beziers, [&](const LHBezier* bezier) { return bezier->lhTag != tag; });
    return beziers;
}

// Tracks are not matched here, although allSprites lists them.
ObjectList LHLayer::spritesWithTag(int tag) const {
    ObjectList sprites;
    for (DisplayObject& child : children()) {
        if (auto* batch = dynamic_cast<LHBatch*>(&child)) {
            const ObjectList more = batch->spritesWithTag(tag);
            sprites.insert(sprites.end(), more.begin(), more.end());
        } else if (dynamic_cast<LHSprite*>(&child) && levelObject(child).lhTag == tag) {
            sprites.emplace_back(&child);
        }
    }
    return sprites;
}

void LHLayer::removeSelf() {
    // Also when the level's layers take it away, before its loader goes.
    if (lhIsMainLayer) LHSettings::sharedInstance().removeLHMainLayer(*this);
    // The children go first, while the layer is still in its group. Nothing may follow the base
    // call that needs the layer, since its parent owns it.
    removeEachChild(*this);
    Group::removeSelf();
}

}  // namespace dz
