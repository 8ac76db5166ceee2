#include "actions/control/control_table.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "level/action/action_registry.h"
#include "level/action/level_script.h"
#include "level/context/level_context.h"
#include "vehicle/machines/kinds/machine_excavator.h"
#include "vehicle/machines/parts/machine_motors.h"
#include "vehicle/train.h"

namespace dz {
namespace {

/// Turns one hinge back to where it was built, strongly enough to carry the vehicle when that leans on its arm. It
/// waits while the child works that hinge, and gives up as soon as the child takes it over again.
class Homing final : public Resident {
public:
    explicit Homing(Handle<Joint> hinge) : hinge_(std::move(hinge)) {
        engine().onFrame(*this, [this] { step(); });
    }

    bool turns(const Joint& hinge) const { return hinge_.get() == &hinge; }

private:
    static constexpr double SPEED = 47;  // degrees a second
    static constexpr double NEAR = 1;

    void step() {
        if (!hinge_ || (ownSpeed_ != 0 && hinge_->motorSpeed() != ownSpeed_)) return letGo();
        if (ownSpeed_ == 0 && hinge_->motorSpeed() != 0) return;
        const double angle = hinge_->jointAngle();
        const bool isHome = std::abs(angle) < NEAR || angle * ownSpeed_ > 0;
        if (!isHome && !ownTorque_) {
            ownTorque_ = hinge_->maxMotorTorque();
            hinge_->setMaxMotorTorque(MachineMotors::MAX_TORQUE);
        }
        ownSpeed_ = isHome ? 0 : std::copysign(SPEED, -angle);
        hinge_->setMotorSpeed(ownSpeed_);
        if (isHome) letGo();
    }

    /// Gives the hinge its torque back, unless the child's control has set one of its own meanwhile.
    void letGo() {
        if (hinge_ && ownTorque_ && hinge_->maxMotorTorque() == MachineMotors::MAX_TORQUE) {
            hinge_->setMaxMotorTorque(*ownTorque_);
        }
        removeSelf();
    }

    Handle<Joint> hinge_;
    double ownSpeed_ = 0;
    std::optional<double> ownTorque_;
};

/// The excavator of the vehicle, if that has one.
const MachineExcavator* excavatorOf(const Vehicle* vehicle) {
    const auto* train = dynamic_cast<const Train*>(vehicle);
    return train ? dynamic_cast<const MachineExcavator*>(train->machine()) : nullptr;
}

/// Brings the boom, stick and bucket of the vehicle, if it is an excavator, back to their driving pose. A hinge that is
/// on its way there already keeps its own homing.
void restArm(Vehicle* vehicle, LevelContext& ctx) {
    const MachineExcavator* excavator = excavatorOf(vehicle);
    if (!excavator) return;
    for (const char* name : {"motor1", "motor2", "motor3"}) {
        Handle<Joint> hinge = excavator->joint(name);
        if (!hinge) continue;
        bool isHoming = false;
        ctx.enterFrames.forEach<Homing>([&](const Homing& homing) { isHoming = isHoming || homing.turns(*hinge); });
        if (!isHoming) ctx.enterFrames.add<Homing>(std::move(hinge));
    }
}

class RestArm final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override { restArm(role(), ctx); }
};

/// Rests the arm of the child's excavator whenever its wheels have been driven for a while and it has got nowhere: the
/// arm's own motors can neither lift the vehicle off a bucket that props it up, nor the arm out of a hole that it hangs
/// in, and whoever drives wants the arm in its driving pose anyway.
///
/// It also tells the level, as `$bucket_behind`, whether the bucket trails the vehicle's body on the way on: the digs
/// ahead are then out of its reach, and give way sooner. It tells that as the level starts, before any dig can ask, and
/// again whenever the child takes over another vehicle.
class RestWhenStuck final : public LevelScript {
public:
    using LevelScript::LevelScript;

private:
    static constexpr Millis CHECK_INTERVAL = 250ms;
    /// Of driving without headway, before the arm is rested, and between rests.
    static constexpr Millis PATIENCE = 3s;
    /// Content units that the vehicle must go, either way, to be getting somewhere.
    static constexpr double HEADWAY = 120;

    void run(LevelAction&) override {
        tellFacing();
        ctx_.carChanged.connect(*this, [this] { tellFacing(); });
        ctx_.timerMgr.setInterval(*this, CHECK_INTERVAL, [this](const TimerEvent&) { check(); });
    }

    void check() {
        Vehicle* car = ctx_.car.get();
        const Body* body = car ? car->getBody().body() : nullptr;
        if (!body || !car->isPowering()) return;
        const Vec2 place = body->massWorldCenter();
        if (!from_ || place.distanceTo(*from_) > HEADWAY) {
            from_ = place;
            driven_ = {};
            return;
        }
        driven_ += CHECK_INTERVAL;
        if (driven_ < PATIENCE) return;
        driven_ = {};
        restArm(car, ctx_);
    }

    void tellFacing() {
        const Vehicle* car = ctx_.car.get();
        const MachineExcavator* excavator = excavatorOf(car);
        const DisplayObject* bucket = excavator ? excavator->objectWithCustomData("main") : nullptr;
        const bool isBehind = bucket && bucket->localToContent().x < car->getBody().contentBounds().center().x;
        ctx_.variables.set("bucket_behind", Value(isBehind ? "true" : "false"));
    }

    std::optional<Vec2> from_;
    Millis driven_{};
};

}  // namespace

void addArmActions(ActionRegistry& registry) {
    registry.addAction<RestArm>("rest_arm");
    registry.addScript<RestWhenStuck>("rest_when_stuck");
}

}  // namespace dz
