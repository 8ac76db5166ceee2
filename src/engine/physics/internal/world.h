#pragma once

#include "engine/physics/internal/contact_queue.h"
#include "engine/physics/physics.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <memory>
#include <unordered_map>

namespace dz {

/// The Box2D side of Physics, which owns it. Only the engine includes this: a solver of its own reads the b2World
/// through `physics().world().native()`, and finds a fixture's object with `bodyOf`.
class World : public Owner {
public:
    World();
    ~World() override;

    b2World& native() { return world_; }
    /// A body without fixtures or object, for joints that hold on to nothing.
    b2Body& ground() { return ground_; }
    ContactQueue& contacts() { return contacts_; }

    const PhysicsSettings& settings() const { return settings_; }
    void apply(const PhysicsSettings& settings);
    float stepSeconds() const;
    bool isPaused = false;

    /// After each of a frame's steps, with its length in seconds. Contacts have not been delivered yet.
    Signal<double> onStep;

    Joint& create(JointType type, const b2JointDef& definition);
    void destroy(Joint& joint);

private:
    void runFrame();

    ContactQueue contacts_;
    b2World world_{b2Vec2_zero};
    b2Body& ground_;
    PhysicsSettings settings_;
    std::unordered_map<const Joint*, std::unique_ptr<Joint>> joints_;
};

inline Body& bodyOf(b2Fixture& fixture) {
    return *reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}
/// The place, in its body's list, of the Fixture that this is a part of.
inline int elementOf(b2Fixture& fixture) {
    return int(fixture.GetUserData().pointer);
}
inline Joint& jointOf(b2Joint& joint) {
    return *reinterpret_cast<Joint*>(joint.GetUserData().pointer);
}

}  // namespace dz
