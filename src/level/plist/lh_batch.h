#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/group.h"
#include "level/plist/lh_custom_classes.h"
#include "level/plist/lh_object.h"
#include "level/scene_loader.h"

namespace dz {

class LHSprite;

/// The sprites of a property-list scene that are cut from one sheet, in the file's order. Its layer owns it.
class LHBatch : public Group {
public:
    /// The constructor in force, as for layers. Made on top of `parent`; null, with a console line, without a
    /// dictionary.
    static LHBatch* batchWithDictionary(Group& parent, const LHDictionary* node);
    static LHBatch* originalBatchWithDictionary(Group& parent, const LHDictionary* node);
    /// Notes its sprites in the texture store instead of building them.
    static LHBatch* myBatchWithDictionary(Group& parent, const LHDictionary* node);
    static void setDynamicLoad(bool isDynamic);

    explicit LHBatch(const LHDictionary& node, bool isDynamic = false);

    /// Sprites only; other kinds are refused with a console line.
    void addChildFromDictionary(const LHDictionary& child);

    const std::string& uniqueName() const { return lhUniqueName; }
    LHSprite* spriteWithUniqueName(std::string_view name) const;
    /// Every child, whatever its kind.
    ObjectList allSprites() const;
    ObjectList spritesWithTag(int tag) const;

    void removeSelf() override;

    std::string lhNodeType = "LHBatch";
    std::string lhUniqueName;
    double lhZOrder = 0;
    std::string lhImagePath;
    Handle<SceneLoader> lhParentLoader;
    std::optional<LHCustomClass> lhUserCustomInfo;
    std::string lhUserClassName;
    std::optional<int> lhTag;

private:
    bool isDynamic_ = false;
};

/// Removes the group's children one by one, first to last, each its own way.
void removeEachChild(Group& group);

}  // namespace dz
