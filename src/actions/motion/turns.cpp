/*
 * Turns level objects by a motor at a pivot, either endlessly or until they reach an angle. An
 * action reads its properties when it is built, and its `startMotor` adds a `Spin` to the
 * context's `physicsJoints`. `RotateTo` takes the same route through its base and then calls
 * `stopAt`, which checks the rotation each frame and ends the action through `completion()`.
 */
#include <cmath>

#include "actions/motion/motion_table.h"
#include "actions/motion/motor.h"
#include "foundation/math/angles.h"
#include "foundation/math/numbers.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"

namespace dz {
namespace {

class Spin final : public Motor {
public:
    Spin(LevelContext& ctx, DisplayObject& object, Vec2 pivot, DisplayObject* base, double speed) : Motor(ctx, object) {
        turn(pivot, base, MAX_TORQUE);
        setSpeed(speed);
    }

    /// It turns the way its speed says, not the shorter way.
    void stopAt(double angle, Callback onStopped) {
        watch_ = everyFrame([=, this] {
            // The tolerance grows with the motor's present speed. At speed 60 and a frame of 1/60
            // s, `oneFrame` is 1, so it stops less than 1.2 from the goal, a window too wide for
            // one step to jump over. At speed 0 nothing is below the tolerance, and the watch goes
            // on waiting.
            const double oneFrame = std::abs(joint().motorSpeed()) * toSeconds(FRAME_TIME);
            if (std::abs(angleTranslate(object().rotation()) - angle) >= oneFrame * STOP_MARGIN) return;
            watch_.cancel();
            joint().setMotorEnabled(false);
            setSpeed(0);
            later(1ms, [=, this] {
                setBodyType(BodyType::Static);
                onStopped();
            });
        });
    }

private:
    static constexpr double MAX_TORQUE = 300000;
    /// It stops within this many frames' turn of its goal.
    static constexpr double STOP_MARGIN = 1.2;

    Ticket watch_;
};

/// Turns the target for ever, about itself or `anchor`; with `npc`, on that vehicle.
class Rotate : public MotorAction {
public:
    using MotorAction::MotorAction;

    void onControlUpdate(const ControlUpdate& update) override {
        // The sign of `speed_` fixes the direction: with a speed of -50, a `rotateSpeed` of 30
        // steers at -30.
        if (update.rotateSpeed) steer(*update.rotateSpeed * sign(speed_));
    }

protected:
    Spin* startMotor(DisplayObject& object, LevelContext& ctx) override {
        const Vec2 pivot = (anchor_.empty() ? object : this->object(anchor_)).position();
        return &ctx.physicsJoints.add<Spin>(ctx, object, pivot, helper::getNpcCarBodyByExtension(ctx, *this), speed_);
    }

private:
    double speed_ = number("speed", 50, {-100000, 10000});
    std::string anchor_ = text("anchor");
};

/// The same until it reaches `angle`, or the rotation of `goal`.
class RotateTo final : public Rotate {
    using Rotate::Rotate;
    std::string goal_ = text("goal");
    double angle_ = number("angle", 0, {-360, 360});

    // Here the sign of the given speed counts, so a control can reverse the turn.
    void onControlUpdate(const ControlUpdate& update) override { steer(update.rotateSpeed); }

    Spin* startMotor(DisplayObject& object, LevelContext& ctx) override {
        const DisplayObject* marker = findObject(goal_);
        require(goal_.empty() || marker, "Rotate to {0}! {0} not exist!", goal_);
        Spin* spin = Rotate::startMotor(object, ctx);
        // `goal` wins over `angle`, and its rotation is read once, at the start.
        spin->stopAt(angleTranslate(goal_.empty() ? angle_ : marker->rotation()), completion());
        return spin;
    }
};

}  // namespace

void addTurnActions(ActionRegistry& registry) {
    registry.addAction<Rotate>("rotate");
    registry.addAction<RotateTo>("rotate_to");
}

}  // namespace dz
