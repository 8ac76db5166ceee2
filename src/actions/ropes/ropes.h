#pragma once

#include "actions/ropes/link_texture.h"
#include "level/context/resident.h"

namespace dz {

class Joint;

/// The objects that a rope passes, from its start to its end. Its links lie just behind the first.
using RopePath = std::vector<Handle<DisplayObject>>;

/// A chain of dynamic links between the two ends of a path; the objects between them only shape how it is laid. The
/// context's `physicsJoints` owns it. Its joints go with it, and its links stay.
class PhysicsRope final : public Resident {
public:
    PhysicsRope(const RopePath& path, const LinkTexture& texture);

private:
    struct Link {
        DisplayObject& tile;
        Vec2 from, to;
    };

    void createBridgeJoints(DisplayObject& start, DisplayObject& end, const std::vector<Link>& links);
    void onRemove() override;

    std::vector<Handle<Joint>> joints_;
};

/// A rope of pictures that is laid along its path anew in every frame in which one of the path's objects is on
/// screen. The context's `enterFrames` owns it, and its links go with it.
class FakeRope final : public Resident {
public:
    FakeRope(RopePath path, LinkTexture texture);

    void startUpdate();
    void stopUpdate() { frameListener_.cancel(); }

private:
    using Tiles = std::vector<Handle<Shape>>;

    bool checkEnteredScreen() const;
    void draw();
    void drawStretch(Tiles& tiles, Vec2 from, Vec2 to);
    void onRemove() override;

    RopePath path_;
    LinkTexture texture_;
    Handle<Group> view_;
    /// For each stretch of the path.
    std::vector<Tiles> segments_;
    Subscription frameListener_;
};

}  // namespace dz
