// The steered mini-games that add a little to `Control`: a cable car, two elevators, a crank and a stone.
#include "actions/mini_games/control_games.h"

#include "actions/loading/default_game.h"
#include "level/action/helper.h"
#include "level/action/level_action.h"
#include "level/context/level_context.h"

namespace dz {
namespace {

constexpr Millis POLL = 20ms;
constexpr Millis UNLOCK_LINGER = 300ms;
constexpr double CABLE_TORQUE = 300000;
constexpr double CABLE_TURN_FACTOR = 3;
constexpr const char* MONITOR_CAR_CONTROL = "monitor_car_control";

}  // namespace

ControlCableCar::ControlCableCar(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : Control(loader, ctx, setup, CABLE_CAR_RADIUS) {}

void ControlCableCar::onControlUpdate(DisplayObject& target, const ControlEvent* event) {
    if (!event) return;
    // The doubling adds up from one action to the next, as the cable cars were tuned with it.
    ControlEvent shared = *event;
    for (const auto& action : controlActions(target)) {
        // A joint control uses up a doubling too, though it is not given the moveSpeed: starting
        // from 10, the value stands at 20 for the first action, 40 for the second and 80 for the
        // third.
        if (shared.moveSpeed) *shared.moveSpeed *= 2;
        if (action->actionName() == "lh_joint_ctrl") {
            // A joint takes its speed from the turn alone: a rotateSpeed of 50 becomes a
            // motorSpeed of 150, and a missing one becomes 0 with the motor still enabled.
            action->onControlUpdate({.isMotorEnabled = true,
                                     .maxMotorTorque = CABLE_TORQUE,
                                     .motorSpeed = shared.rotateSpeed.value_or(0) * CABLE_TURN_FACTOR});
        } else {
            action->onControlUpdate({.moveSpeed = shared.moveSpeed, .rotateSpeed = shared.rotateSpeed});
        }
    }
}

ControlElevator::ControlElevator(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : Control(loader, ctx, setup) {
    sigRegister(MONITOR_CAR_CONTROL, *this, [this](const Properties&) { hide(); });
}

std::string ControlElevator::defaultSignal() const {
    return MONITOR_CAR_CONTROL;
}

ControlJoystick::ControlJoystick(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : Control(loader, ctx, setup, setup.numberOption("rotateSpeed").value_or(JOYSTICK_RADIUS)) {
    // The option `rotateSpeed` has served as the joystick's radius above, with 30 as its fallback;
    // `stickRadius`, read by Control, still goes before it.
    const std::optional<double> given = setup.numberOption("ext_direction");
    // Just the sign counts: -0.5 locks to -1, while 0 and 2 lock to 1. Without the option there is
    // no lock.
    if (given) lockedDirection_ = *given < 0 ? -1 : 1;
    direction = lockedDirection_;
    timerMgr.setInterval(POLL, [this](const TimerEvent&) {
        // Set anew on each poll, so the lock comes back once the variable is no longer "true".
        direction = helper::getVariable(this->ctx(), "$start_move").is("true") ? std::nullopt : lockedDirection_;
    });
}

void ControlJoystick::stop() {
    // The variable outlives the stop by 300 ms, and for that time the poll still finds the
    // direction unlocked if it was before.
    timerMgr.setTimeout(UNLOCK_LINGER, [this] { clear({"$start_move"}); });
    Control::stop();
}

ControlJoystickElevator::ControlJoystickElevator(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : Control(loader, ctx, setup, ELEVATOR_RADIUS),
      elevator_(setup.requiredPart("elevator")),
      redLight_(setup.requiredPart("light_red")),
      greenLight_(setup.requiredPart("light_green")),
      host_(ctx.game) {
    sigRegister(MONITOR_CAR_CONTROL, *this, [this](const Properties&) { watchHost(); });
}

std::string ControlJoystickElevator::defaultSignal() const {
    return MONITOR_CAR_CONTROL;
}

void ControlJoystickElevator::watchHost() {
    // The flag is set before the host is tested, so a repeated signal does not register a second
    // listener.
    if (std::exchange(isWatchingHost_, true) || !host_) return;
    host_->sigRegister(DefaultGame::SIG_CAR_CONTROL, *this, [this](const Properties&) {
        // The ticker goes first, so that no later tick() can see the cleared variable and turn the
        // light red again.
        ticker_.cancel();
        hide();
        clear({"$elevator_stop"});
    });
}

void ControlJoystickElevator::start() {
    Control::start();
    ticker_ = timerMgr.setInterval(POLL, [this](const TimerEvent&) { tick(); });
}

void ControlJoystickElevator::tick() {
    // Once arrived, further ticks do nothing, so the action list below runs a single time.
    if (hasArrived_ || !elevator_) return;
    const bool stops = helper::getVariable(ctx(), "$elevator_stop").is("true");
    if (redLight_) redLight_->setVisible(!stops);
    if (greenLight_) greenLight_->setVisible(stops);
    if (!stops) return;
    hasArrived_ = true;
    runOn(*elevator_, "physic_to_static;unbind;enable_car_ctrl;mini_game_excute,signal=monitor_car_control");
    hide();
    controller().disableAll();
}

}  // namespace dz
