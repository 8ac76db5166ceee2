#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/attachments.h"
#include "engine/core/owner.h"
#include "engine/core/vec2.h"
#include "engine/platform/directories.h"
#include "level/level_object.h"
#include "level/scene_loader.h"

namespace dz {

class GodotJoint;
class GodotNode;
class GodotPhysicGroup;
class Group;
class JsonReader;

namespace godot {
struct JointRecord;
struct NodeRecord;
struct PathRecord;
struct SpriteRecord;
}  // namespace godot

struct GodotLoaderOptions {
    /// Makes each sprite record's object inside the given parent, in place of the standard sprite.
    std::function<DisplayObject&(Group&, const godot::SpriteRecord&)> onCreateSprite = {};
    /// Where the path lies. Outside the resources the file is read as the documents' store keeps it, enciphered or
    /// plain.
    Directory baseDir = Directory::Resource;
};

/// Builds the display tree of one scene export (a level, a machine's rig, a background) and remembers what it built,
/// for lookups and for adding bodies, joints and path movement later. The tree belongs to its parent and outlives the
/// loader; a level's loader belongs to the LoaderManager.
class GodotLoader : public SceneLoader {
public:
    /// Builds the file's scene on top of `parent`. Throws when it is missing or malformed.
    GodotLoader(Group& parent, std::string path, GodotLoaderOptions options = {});
    /// Builds a scene that is already read, such as a node's `godotChildrenInfo`.
    GodotLoader(Group& parent, const godot::NodeRecord& root, GodotLoaderOptions options = {});
    /// Builds a decoded export; `levelFile` is its root's name.
    GodotLoader(Group& parent, const JsonReader& document, GodotLoaderOptions options = {});
    /// An empty loader, for its builders.
    explicit GodotLoader(GodotLoaderOptions options = {});
    ~GodotLoader() override;
    GodotLoader(const GodotLoader&) = delete;
    GodotLoader& operator=(const GodotLoader&) = delete;

    Handle<GodotLoader> handle() { return this; }
    /// The path, or the root's name for a scene that came already read.
    const std::string& levelFile() const override { return levelFile_; }
    /// The root. Throws once it has been removed.
    Group& view() const override { return *view_; }

    /// The registered objects that still exist, in file order: sprites, terrains, physic groups and inserted nodes.
    ObjectList allKestroSprites() const override;
    /// The plain groups below the root that still exist, each after its own descendants.
    std::vector<Handle<GodotNode>> allNodes() const;
    /// Registers an object that the caller made.
    void addToSpritesList(DisplayObject& object) override;
    /// Lets another object take a registered one's place, in the list and in lookups.
    void replaceInSpritesList(const DisplayObject& old, DisplayObject& replacement) override;

    // Lookups answer null when there is no such object.
    /// A direct child of the root.
    DisplayObject* batchWithUniqueName(std::string_view name) const override;
    DisplayObject* spriteWithUniqueName(std::string_view name) const override;
    GodotNode* nodeWithUniqueName(std::string_view name) const;
    ObjectList spritesWithTag(int tag) const override;
    /// The last one.
    DisplayObject* anySpriteWithTag(int tag) const override;

    /// Moves every registered object, and gives it its `loaderID` and `levelName`.
    void translateSprite(Vec2 offset = {}) override;
    /// Makes the registered objects' bodies where they stand.
    void createPhysics();
    /// `translateSprite`, `createPhysics` and `createJoints`.
    void addPhysics(Vec2 offset = {}) override;
    /// Starts the path followers that are marked to start at launch.
    void startAllPaths() override;

    /// `scale` is what the scene was scaled by before its bodies were made; a negative x mirrors the joints.
    void createJoints(Vec2 scale = {1, 1});
    std::vector<GodotJoint*> allJoints() const;
    GodotJoint* jointWithUniqueName(std::string_view name) const;
    /// Those whose names contain a match of a text pattern.
    std::vector<GodotJoint*> jointsWithPattern(std::string_view pattern) const;
    /// Removes and forgets the first joint of that name, if there is one.
    void removeJoint(std::string_view name) override;
    /// Takes every joint out of the physics; the GodotJoints stay.
    void removeAllJoints() override;

    /// Removes the root with whatever is still below it and forgets everything. Handles to the loader go empty.
    void removeSelf() override;

    // The builders. What they make goes on top of `parent`.
    /// Builds a group and registers its contents.
    GodotNode& createNode(Group& parent, const godot::NodeRecord& record);
    /// The same without registering anything.
    GodotNode& createNode2(Group& parent, const godot::NodeRecord& record);
    GodotPhysicGroup& createPhysicGroup(Group& parent, const godot::NodeRecord& record);
    /// Builds the path's targets and gives each a follower.
    void createPathFollow(Group& parent, const godot::PathRecord& record);
    DisplayObject& createSprite(Group& parent, const godot::SpriteRecord& record);

private:
    enum class Registering { No, Yes };

    void build(Group& parent, const godot::NodeRecord& root);
    GodotNode& buildNode(Group& parent, const godot::NodeRecord& record, Registering registering);
    void buildChildren(GodotNode& node, const godot::NodeRecord& record, Registering registering);
    void buildPath(Group& parent, const godot::PathRecord& record, Registering registering);
    void enlist(DisplayObject& object, Registering registering);

    GodotLoaderOptions options_;
    std::string levelFile_;
    Handle<Group> view_;
    ObjectList sprites_;
    std::vector<Handle<GodotNode>> nodes_;
    std::vector<godot::JointRecord> jointsData_;
    std::vector<std::unique_ptr<GodotJoint>> joints_;
};

}  // namespace dz
