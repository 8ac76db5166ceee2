/*
 * Steps the Box2D world in each Physics phase and owns its joints. A frame that is not paused runs
 * its steps and then moves the display objects; paused or not, it ends by clearing the forces and
 * delivering the contacts noted meanwhile. Box2D's user data links a native body or joint back to
 * its wrapper.
 */
#include "engine/physics/internal/world.h"

#include "engine/engine.h"
#include "engine/physics/internal/units.h"

namespace dz {
namespace {

b2Body& createGround(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

/// `visit` may destroy the body that it is given.
void forEachBody(b2World& world, auto visit) {
    for (b2Body* next = world.GetBodyList(); next;) {
        // The step to the next body comes before the visit, which may free this one. The ground
        // has no Body and is skipped.
        b2Body& native = *std::exchange(next, next->GetNext());
        if (auto* body = reinterpret_cast<Body*>(native.GetUserData().pointer)) visit(*body);
    }
}

}  // namespace

World::World() : ground_(createGround(world_)) {
    world_.SetContactListener(&contacts_);
    // A force lasts for all the steps of its frame.
    world_.SetAutoClearForces(false);
    apply({});
    engine().onPhase(Phase::Physics).connect(*this, [this] { runFrame(); });
    engine().onBeforeFreeing.connect(*this, [this] { contacts_.deliver(); });
}

World::~World() {
    forEachBody(world_, [](Body& body) { body.object().detach<Body>(); });
}

void World::apply(const PhysicsSettings& settings) {
    require(settings.gravity.isFinite() && settings.stepsPerFrame > 0 && settings.timeScale >= 0,
            "unusable physics settings");
    // A sleeping body would not feel new gravity. The comparison needs the old settings, so it
    // comes before they are replaced.
    if (settings.gravity != settings_.gravity) forEachBody(world_, [](Body& body) { body.setAwake(true); });
    settings_ = settings;
    world_.SetGravity(unscaled(settings.gravity));
    world_.SetContinuousPhysics(settings.isContinuous);
}

float World::stepSeconds() const {
    return float(toSeconds(FRAME_TIME) * settings_.timeScale / settings_.stepsPerFrame);
}

Joint& World::create(JointType type, const b2JointDef& definition) {
    b2Joint& native = *world_.CreateJoint(&definition);
    auto owned = std::make_unique<Joint>(*this, type, native);
    Joint& joint = *owned;
    native.GetUserData().pointer = reinterpret_cast<uintptr_t>(&joint);
    joints_.emplace(&joint, std::move(owned));
    return joint;
}

void World::destroy(Joint& joint) {
    // A Box2D gear joint keeps pointers to the two joints that it couples, so it must be destroyed
    // before either of them.
    for (const Handle<Joint>& gear : joint.gears_) {
        if (gear) destroy(*gear);
    }
    world_.DestroyJoint(&joint.joint_);
    joints_.erase(&joint);
}

void World::runFrame() {
    if (!isPaused) {
        for (int step = 0; step < settings_.stepsPerFrame; ++step) {
            world_.Step(stepSeconds(), settings_.velocityIterations, settings_.positionIterations);
            onStep.emit(stepSeconds());
        }
        forEachBody(world_, [](Body& body) { body.moveObject(); });
    }
    world_.ClearForces();
    contacts_.deliver();
}

}  // namespace dz
