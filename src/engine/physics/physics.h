#pragma once

#include "engine/core/rect.h"
#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/physics/fixture.h"
#include "engine/physics/joint.h"

#include <memory>
#include <vector>

namespace dz {

struct PhysicsSettings {
    Vec2 gravity{0, 9.8};  ///< metres a second squared
    bool isContinuous = true;
    int velocityIterations = 8;
    int positionIterations = 3;
    int stepsPerFrame = 2;
    double timeScale = 1;
};

struct RayHit {
    Handle<DisplayObject> object;
    int element = 0;
    Vec2 position;
    Vec2 normal;
    double fraction = 0;  ///< of the way from the ray's start to its end
};

struct PulleyAnchors {
    Vec2 groundA;  ///< the fixed points that the rope runs over
    Vec2 groundB;
    Vec2 anchorA;
    Vec2 anchorB;
};

/// The one rigid-body world, reached through `physics()`. It steps in every frame unless it is paused.
///
/// A body's pose is its object's own x, y and rotation; ancestors and scale play no part. Every point here is in that
/// space, in content units. Angles are degrees. Mass, force, torque and impulse are SI.
class Physics {
public:
    static constexpr double UNITS_PER_METRE = 160;

    Physics();
    ~Physics();

    /// Applies the settings and lets the world run. Bodies and joints stay, so every host may call it.
    void start(const PhysicsSettings& settings = {});
    void pause();
    void resume();
    bool isPaused() const;
    const PhysicsSettings& settings() const;
    void setGravity(Vec2 gravity);

    /// Gives `object` a body, in place of any it has; `object.body()` finds it again. No fixtures means its box.
    Body& addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures = {});
    Body& addBody(DisplayObject& object, BodyType type, const Fixture& fixture);
    /// Takes its joints along. Harmless when there is no body.
    void removeBody(DisplayObject& object);
    int bodyCount() const;
    int jointCount() const;

    // The answer is empty when an object has no body, or when both are the same. Axes are of any length.
    Handle<Joint> newPivotJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, bool collideConnected = false);
    Handle<Joint> newPistonJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, Vec2 axis,
                                 bool collideConnected = false);
    Handle<Joint> newWheelJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, Vec2 axis);
    Handle<Joint> newWeldJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor, bool collideConnected = false);
    Handle<Joint> newDistanceJoint(DisplayObject& a, DisplayObject& b, Vec2 anchorA, Vec2 anchorB,
                                   bool collideConnected = false);
    /// The offsets are in each body's own frame.
    Handle<Joint> newRopeJoint(DisplayObject& a, DisplayObject& b, Vec2 offsetA = {}, Vec2 offsetB = {});
    Handle<Joint> newFrictionJoint(DisplayObject& a, DisplayObject& b, Vec2 anchor);
    /// Drives B towards the place and turn against A that it has now, within its strengths.
    Handle<Joint> newMotorJoint(DisplayObject& a, DisplayObject& b);
    /// Empty unless the ratio is positive.
    Handle<Joint> newPulleyJoint(DisplayObject& a, DisplayObject& b, const PulleyAnchors& anchors, double ratio = 1);
    /// Pulls the body's point `anchor` towards a target, which starts there.
    Handle<Joint> newTouchJoint(DisplayObject& object, Vec2 anchor);
    /// Couples the second bodies of two joints, and dies with either joint.
    /// Empty unless each is a pivot or a piston whose second body is dynamic.
    Handle<Joint> newGearJoint(Joint& first, Joint& second, double ratio = 1);

    /// Every fixture that the segment enters, sensors too, nearest first.
    std::vector<RayHit> rayCast(Vec2 from, Vec2 to) const;
    /// Each object, once, that has a fixture whose upright box overlaps the region.
    std::vector<Handle<DisplayObject>> queryRegion(const Rect& region) const;

    /// Hear of every contact, after the two objects' own listeners.
    CollisionSignals& collisions();

    /// For the engine's own solvers; see internal/world.h.
    World& world() { return *world_; }

private:
    std::unique_ptr<World> world_;
};

Physics& physics();

}  // namespace dz
