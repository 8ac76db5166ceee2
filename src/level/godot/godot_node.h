#pragma once

#include <optional>

#include "foundation/display/node.h"
#include "level/godot/body_builder.h"
#include "level/godot/records/records.h"

namespace dz {

/// A group of a scene export. Its contents carry the scene's coordinates, so it stays at its parent's origin unless it
/// has to move as one. A GodotLoader fills it.
class GodotNode : public Node {
public:
    explicit GodotNode(const godot::NodeRecord& record);

    /// False for a physic group.
    virtual bool isPlain() const { return true; }
    /// Moves the origin by `offset` while nothing moves on screen.
    void recenter(Vec2 offset);
    /// Moves everything in the node. Plain nodes in it keep their own positions and pass the move on.
    void translateContents(Vec2 offset);

    /// Set for a "sprite_insert" node: it moves as one, about its record's position.
    bool isUnity = false;
    /// Set for a "level_insert" node: the scene to build, with a loader of its own, when the action runs.
    std::optional<godot::NodeRecord> godotChildrenInfo;
};

/// A group whose contents together form one body, with its origin at its record's position.
class GodotPhysicGroup : public GodotNode, public BodyBuilder {
public:
    explicit GodotPhysicGroup(const godot::NodeRecord& record);

    bool isPlain() const override { return false; }
    /// The fixtures of the body last built.
    const std::vector<Fixture>& lhFixture() const { return lhFixture_; }

private:
    void buildBody(const godot::PhysicProperties& properties, const BodyOptions& options) override;

    Vec2 signs_;
    std::vector<Fixture> lhFixture_;
};

}  // namespace dz
