#include "actions/control/control_table.h"
#include "engine/engine.h"
#include "level/action/action_registry.h"
#include "level/context/level_context.h"
#include "vehicle/machines/kinds/machine_excavator.h"
#include "vehicle/train.h"

namespace dz {
namespace {

/// Turns one hinge back to where it was built. It waits while the child works that hinge, and gives up as soon as the
/// child takes it over again.
class Homing final : public Resident {
public:
    explicit Homing(Handle<Joint> hinge) : hinge_(std::move(hinge)) {
        engine().onFrame(*this, [this] { step(); });
    }

private:
    static constexpr double SPEED = 47;  // degrees a second
    static constexpr double NEAR = 1;

    void step() {
        if (!hinge_ || (ownSpeed_ != 0 && hinge_->motorSpeed() != ownSpeed_)) return removeSelf();
        if (ownSpeed_ == 0 && hinge_->motorSpeed() != 0) return;
        const double angle = hinge_->jointAngle();
        const bool isHome = std::abs(angle) < NEAR || angle * ownSpeed_ > 0;
        ownSpeed_ = isHome ? 0 : std::copysign(SPEED, -angle);
        hinge_->setMotorSpeed(ownSpeed_);
        if (isHome) removeSelf();
    }

    Handle<Joint> hinge_;
    double ownSpeed_ = 0;
};

/// Brings the boom, stick and bucket of the role's excavator back to their driving pose.
class RestArm final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override {
        const auto* train = dynamic_cast<Train*>(role());
        const auto* excavator = train ? dynamic_cast<MachineExcavator*>(train->machine()) : nullptr;
        if (!excavator) return;
        for (const char* name : {"motor1", "motor2", "motor3"}) ctx.enterFrames.add<Homing>(excavator->joint(name));
    }
};

}  // namespace

void addArmActions(ActionRegistry& registry) {
    registry.addAction<RestArm>("rest_arm");
}

}  // namespace dz
