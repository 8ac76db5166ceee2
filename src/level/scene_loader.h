#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/attachments.h"
#include "engine/core/owner.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;
class Group;

using ObjectList = std::vector<Handle<DisplayObject>>;

/// How the level entries load a scene.
struct LoadLevelOptions {
    /// Applied only together with physics.
    Vec2 offset = {};
    bool isPhysics = false;
    bool startAllPaths = false;
};

/// What levels ask of a built scene, whichever kind of file it came from: a scene export or a property-list scene.
/// A level object's `loaderID` is one, and the LoaderManager keeps them. The tree belongs to its parent and outlives
/// the loader.
class SceneLoader : public Owner, public Attachments {
public:
    ~SceneLoader() override = default;

    Handle<SceneLoader> sceneHandle() { return this; }
    /// The file that was read, or the root's name for a scene that came already read.
    virtual const std::string& levelFile() const = 0;
    /// The root, which the LoaderManager spreads over its layers. Throws once it has been removed.
    virtual Group& view() const = 0;

    /// The registered objects that still exist, in file order.
    virtual ObjectList allKestroSprites() const = 0;
    /// Registers an object that the caller made.
    virtual void addToSpritesList(DisplayObject& object) = 0;
    /// Lets another object take a registered one's place, in the list and in lookups.
    virtual void replaceInSpritesList(const DisplayObject& old, DisplayObject& replacement) = 0;

    // Lookups answer null when there is no such object.
    /// A direct child of the root.
    virtual DisplayObject* batchWithUniqueName(std::string_view name) const = 0;
    virtual DisplayObject* spriteWithUniqueName(std::string_view name) const = 0;
    virtual ObjectList spritesWithTag(int tag) const = 0;
    /// The last one.
    virtual DisplayObject* anySpriteWithTag(int tag) const = 0;

    /// Moves every registered object, and gives it its `loaderID` and `levelName`.
    virtual void translateSprite(Vec2 offset = {}) = 0;
    /// Bodies where the objects stand, then the joints.
    virtual void addPhysics(Vec2 offset = {}) = 0;
    virtual void startAllPaths() = 0;

    /// Removes and forgets the first joint of that name, if there is one.
    virtual void removeJoint(std::string_view name) = 0;
    virtual void removeAllJoints() = 0;
    /// Removes the root with whatever is still below it and forgets everything. Handles to the loader go empty.
    virtual void removeSelf() = 0;

    // Noted by `LoaderManager::spreadOverLayers`.
    /// The group named "road".
    Handle<DisplayObject> grounds;
    /// The children that the root had.
    ObjectList allKestroGroups;
};

}  // namespace dz
