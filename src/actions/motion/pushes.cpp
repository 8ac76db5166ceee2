#include <algorithm>

#include "actions/motion/motion_table.h"
#include "engine/engine.h"
#include "level/action/action_registry.h"
#include "level/camera/camera_manager.h"
#include "level/godot/godot_path_follow.h"
#include "level/host/vehicle.h"

namespace dz {
namespace {

constexpr Limits STRENGTH{-100000, 100000};

class Path final : public ObjectAction {
    using ObjectAction::ObjectAction;
    bool play_ = flag("play", true);

    void runOn(DisplayObject& object, LevelContext&) override {
        play_ ? startPathMovement(object) : stopPathMovement(object);
    }
};

/// Acts at its first run only.
class SetVelocity final : public ObjectAction {
    using ObjectAction::ObjectAction;
    Vec2 velocity_{number("x", 0, STRENGTH), number("y", 0, STRENGTH)};
    double spin_ = number("w", 0, STRENGTH);

    void runOn(DisplayObject& object, LevelContext&) override {
        if (!isFirstRun() || !object.body()) return;
        object.body()->setLinearVelocity(velocity_);
        object.body()->setAngularVelocity(spin_);
    }
};

/// Extra gravity along a vehicle's own downward direction, which holds it to a loop or a wall.
class Downforce final : public Resident {
public:
    /// `strength` is the force for each unit of mass, on each axis.
    Downforce(Vehicle& vehicle, Vec2 strength) {
        engine().onFrame(
            *this, [this, strength, vehicle = Handle(vehicle)] { vehicle ? push(*vehicle, strength) : removeSelf(); });
    }

private:
    static void push(const Vehicle& vehicle, Vec2 strength) {
        const Vec2 pull = Vec2{0, 1}.rotatedDegrees(vehicle.getChassis().rotation()) * strength;
        for (const Handle<DisplayObject>& member : vehicle.members()) {
            if (Body* body = member ? member->body() : nullptr)
                body->applyForce(pull * body->mass(), member->position());
        }
    }
};

/// At its first run only, replaces the role's downforce; a `value` of 0 takes it away.
class SetForce final : public LevelAction {
    using LevelAction::LevelAction;
    double value_ = number("value", 34, STRENGTH);
    Vec2 axes_{flag("x", true) ? 1.0 : 0.0, flag("y", true) ? 1.0 : 0.0};

    struct Pushed {
        Handle<Resident> by;
    };

    void run(LevelContext& ctx) override {
        if (!isFirstRun() || !role()) return;
        Handle<Resident>& current = role()->ensure<Pushed>().by;
        if (current) current->removeSelf();
        if (value_ != 0) current = ctx.enterFrames.add<Downforce>(*role(), axes_ * value_);
    }
};

/// Moves the whole group that holds the target into a camera layer.
class AddToLayer final : public ObjectAction {
    using ObjectAction::ObjectAction;
    std::string name_ = text("name");

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        Group* layer = ctx.camera ? ctx.camera->getLayer(name_) : nullptr;
        if (!layer) return;
        // An object that lies directly in a layer has no group of its own, and goes alone.
        const auto isParent = [&](const auto& entry) { return entry.second.group() == object.parent(); };
        layer->insert(std::ranges::any_of(ctx.camera->getAllLayer(), isParent) ? object : *object.parent());
    }
};

}  // namespace

void addPushActions(ActionRegistry& registry) {
    registry.addAction<Path>("path");
    registry.addAction<SetVelocity>("set_velocity");
    registry.addAction<SetForce>("set_force");
    registry.addAction<AddToLayer>("add_to_layer");
}

}  // namespace dz
