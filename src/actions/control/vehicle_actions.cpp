// Actions that command the child's vehicle.
#include "actions/control/control_table.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/context/root_context.h"
#include "level/host/controller_view.h"
#include "level/host/game.h"
#include "level/host/game_sound_manager.h"
#include "level/host/vehicle.h"
#include "level/trigger/parser.h"
#include "vehicle/building/carriage_bodies.h"

namespace dz {
namespace {

constexpr Limits LARGE{-10000, 10000};

// Acts on role() and not on ctx.car, and does nothing without one. The turn upright is asked for
// after the bounce, once the vehicle has been pushed off the ground.
class Bounce final : public LevelAction {
    using LevelAction::LevelAction;
    double force_ = number("force", -220, LARGE);
    /// Whether it turns the vehicle upright in the air, so that it lands on its wheels.
    bool rights_ = flag("upright", false);

    void run(LevelContext&) override {
        if (!role()) return;
        role()->bounce(force_);
        if (rights_) role()->rightItself();
    }
};

class CarCtrl final : public LevelAction {
    using LevelAction::LevelAction;
    // Just the sign counts: 0.3 drives forwards as 1 does, -0.5 backwards as -1 does, and 0 stops.
    double dir_ = requiredNumber("dir", {-1, 1});
    double speedScale_ = number("speedScale", 1, {0, 10});
    // The context of the latest run, kept because a control update arrives without one. It is
    // empty until the first run, so earlier updates change nothing.
    Handle<LevelContext> ranIn_;

    void run(LevelContext& ctx) override {
        ranIn_ = ctx;
        if (!ctx.car) return;
        Vehicle& car = *ctx.car;
        if (dir_ == 0) {
            // The scale goes back to 1 so that one set by an earlier drive does not outlast the
            // stop.
            car.setSpeedScale(1);
            car.stopImmediately();
            car.setPower(false);
            if (ctx.sndMgr) ctx.sndMgr->carMoveStop();
        } else {
            car.setPower(true);
            car.setDriveDir(dir_ > 0 ? 1 : -1);
            car.setSpeedScale(speedScale_);
        }
    }

    void onControlUpdate(const ControlUpdate& update) override {
        // The car is looked up through the context at the time of the update, so after a switch of
        // vehicles the new scale goes to the current one.
        if (update.speedScale && ranIn_ && ranIn_->car) ranIn_->car->setSpeedScale(*update.speedScale);
    }
};

/// Works on its extra properties. No vehicle has a life bar, so "potion_healing" is only checked.
class CarProp final : public LevelAction {
    using LevelAction::LevelAction;
    void describeExtension(ActionSchema& schema) const override { schema.keys.insert({"gravity", "potion_healing"}); }

    void run(LevelContext& ctx) override {
        if (!ctx.car) return;
        for (const auto& [key, value] : extension()) {
            // A value that is not plain is passed over without an error, and the keys after it are
            // still handled.
            if (!value.isPlain()) continue;
            if (key == "gravity") {
                const double gravity = type_parser::number(value, {-1000, 1000}, key, target().name);
                // Zero stands for the normal scale: 0 gives 1, while 0.5 and -2 pass unchanged. A
                // level therefore cannot ask for no gravity at all through this key.
                ctx.car->setGravityScale(gravity == 0 ? 1 : gravity);
            } else if (key == "potion_healing") {
                type_parser::number(value, {0, 1000}, key, target().name);
            }
        }
    }
};

class Die final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override {
        // The failure is reported through the root context's host; where there is none, the action
        // has no effect.
        if (HostGame* host = ctx.root().hostGame()) host->gameFailed();
    }
};

/// Accepted so that levels may carry it; a vehicle's bodies cannot change their size.
class ScaleRole final : public LevelAction {
    using LevelAction::LevelAction;
    [[maybe_unused]] double value_ = requiredNumber("value", {-10, 10});

    void run(LevelContext&) override {}
};

class Speed final : public LevelAction {
    using LevelAction::LevelAction;
    double delta_ = number("delta", 0, LARGE);
    bool now_ = flag("now", false);

    void run(LevelContext& ctx) override {
        if (!ctx.car) return;
        // Power is switched on before the speed-up, and just for a positive delta: 300 turns it
        // on, while -300 or the default 0 leaves it as it was.
        if (delta_ > 0) ctx.car->setPower(true);
        ctx.car->speedUp(delta_, now_);
    }
};

/// Slows the vehicle to a roll.
class Stop final : public LevelAction {
    using LevelAction::LevelAction;
    // A fixed velocity and no share of the current one, so the same vector is set however fast the
    // vehicle was going and whichever way.
    static constexpr Vec2 ROLLING_VELOCITY{200, 0};

    void run(LevelContext& ctx) override {
        if (!ctx.car) return;
        for (const auto& wheel : ctx.car->getWheels()) {
            if (wheel && wheel->body()) wheel->body()->setAngularDamping(WHEEL_ANGULAR_DAMPING);
        }
        ctx.car->setLinearSpeed(ROLLING_VELOCITY);
        if (ctx.sndMgr) ctx.sndMgr->fadeOutAlarm();
    }
};

/// Hands the controls to the NPC that it names, or without a `target` back to the child's own vehicle.
class SwitchCar final : public LevelAction {
    using LevelAction::LevelAction;

    // A `target` that was given but has no object yields null, not the child's own vehicle, so a
    // wrong name leaves the controls where they are.
    Vehicle* chosenIn(const LevelContext& ctx) const {
        if (!hasTargetProp()) return ctx.mainCar.get();
        return target().object ? helper::getNpcCarByTarget(ctx, *target().object) : nullptr;
    }

    void run(LevelContext& ctx) override {
        Vehicle* next = chosenIn(ctx);
        if (!next) return;
        // The old vehicle is unwired before the new one is wired. When both are the same vehicle,
        // the other order would take away the touch hop and the collision trigger just given to
        // it.
        if (ctx.car) {
            ctx.car->setHopsOnTouch(false);
            ctx.car->clearCollisionCallBack();
        }
        next->setHopsOnTouch(true);
        if (ctx.parser()) ctx.parser()->addCarCollisionTrigger(*next);

        ControllerView* controller = ctx.ui->controllerView.get();
        // Controls are cancelled while ctx.car is still the old vehicle; their layout is updated
        // after setCar, from the new vehicle's own control type, buttons and flip.
        if (controller) controller->cancelAll();
        ctx.setCar(*next);
        if (controller) {
            controller->updateCtrl(next->getMachineCtrlType(), next->getMachineCtrlButtonsInfo(), next->isFlipX());
        }
        // Comes last, so that the camera actions run with the new vehicle already in ctx.
        helper::runActions(ctx, "camera_transform", target());
    }
};

class SetCtrlMode final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext&) override {
        if (!game()) return;
        game()->setCarControllable(false);
        // Set after the controls are taken away, so that the game ends up touchable whatever that
        // call does to it.
        game()->touchable = true;
    }
};

/// A boost during which the vehicle drives by itself.
class Speed1 final : public LevelAction {
    using LevelAction::LevelAction;
    double delta_ = number("delta", 0, LARGE);

    // A delta of 500 takes the controls away, turns the power on and speeds up. A delta of 0 or
    // less ends the boost: the controls come back, the power goes off and the driving sound stops.
    void run(LevelContext& ctx) override {
        if (!ctx.car) return;
        const bool isBoost = delta_ > 0;
        // The controls go first: hiding them takes the power off.
        if (game()) game()->setCarControllable(!isBoost);
        ctx.car->setPower(isBoost);
        if (!isBoost && ctx.sndMgr) ctx.sndMgr->carMoveStop();
        ctx.car->speedUp(delta_, false);
    }
};

}  // namespace

void addVehicleActions(ActionRegistry& registry) {
    registry.addAction<Bounce>("bounce");
    registry.addAction<CarCtrl>("car_ctrl");
    registry.addAction<CarProp>("car_prop");
    registry.addAction<Die>("die");
    registry.addAction<ScaleRole>("scale_role");
    registry.addAction<Speed>("speed");
    registry.addAction<Stop>("stop");
    registry.addAction<SwitchCar>("switch_car");
}

// Registered apart from addVehicleActions, so a registry knows these two names just when this
// function is called as well.
void addUnlistedControlActions(ActionRegistry& registry) {
    registry.addAction<SetCtrlMode>("set_ctrl_mode");
    registry.addAction<Speed1>("speed1");
}

}  // namespace dz
