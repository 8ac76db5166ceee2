#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "level/plist/lh_custom_classes.h"
#include "level/plist/lh_object.h"
#include "level/scene_loader.h"

namespace dz {

class LHBatch;
class LHBezier;
class LHBezierTrack;
class LHSprite;

/// A layer of a property-list scene: a group of batches, sprites, beziers, roads and grounds and further layers, in
/// the file's order whatever their z order. It answers the lookups of its scene loader. Its parent owns it.
class LHLayer : public Group {
public:
    /// The constructor in force: the standard one until the level entry switches to the dynamic-load variant. Made on
    /// top of `parent`; null, with a console line, without a dictionary.
    static LHLayer* layerWithDictionary(Group& parent, const LHDictionary* node);
    static LHLayer* originalLayerWithDictionary(Group& parent, const LHDictionary* node);
    /// Notes its sprites in the texture store instead of building them, and makes no roads or grounds.
    static LHLayer* myLayerWithDictionary(Group& parent, const LHDictionary* node);
    static void setDynamicLoad(bool isDynamic);

    explicit LHLayer(const LHDictionary& node, bool isDynamic = false);

    /// Builds one child node of the layer's dictionary on top of the others.
    void addChildFromDictionary(const LHDictionary& child);
    /// Takes the layer's loader.
    void addChild(DisplayObject& node);

    const std::string& uniqueName() const { return lhUniqueName; }
    bool isMainLayer() const { return lhIsMainLayer; }

    // Lookups by name give the first in child order, a match inside an earlier child layer before a later child.
    LHLayer* layerWithUniqueName(std::string_view name) const;
    LHBatch* batchWithUniqueName(std::string_view name) const;
    LHSprite* spriteWithUniqueName(std::string_view name) const;
    /// Plain beziers only: roads and grounds are not among them.
    LHBezier* bezierWithUniqueName(std::string_view name) const;

    // Lists look at the direct children only.
    std::vector<LHLayer*> allLayers() const;
    std::vector<LHBatch*> allBatches() const;
    std::vector<LHBezier*> allBeziers() const;
    std::vector<LHBezierTrack*> allBezierTracks() const;
    /// Each sprite, every child of each batch, and each road and ground, in child order.
    ObjectList allSprites() const;
    std::vector<LHLayer*> layersWithTag(int tag) const;
    std::vector<LHBatch*> batchesWithTag(int tag) const;
    std::vector<LHBezier*> beziersWithTag(int tag) const;
    /// Those of each batch and each direct sprite, in child order.
    ObjectList spritesWithTag(int tag) const;

    /// Removes its children one by one, each its own way, then itself.
    void removeSelf() override;

    std::string lhNodeType = "LHLayer";
    std::string lhUniqueName;
    double lhZOrder = 0;
    bool lhIsMainLayer = false;
    Handle<SceneLoader> lhParentLoader;
    std::optional<LHCustomClass> lhUserCustomInfo;
    std::string lhUserClassName;
    /// The file gives none; other code may.
    std::optional<int> lhTag;

private:
    bool isDynamic_ = false;
};

}  // namespace dz
