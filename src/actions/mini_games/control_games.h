#pragma once

#include "actions/mini_games/control.h"
#include "engine/time/timers.h"

namespace dz {

/// Doubles the crank's speed for each action of the car in turn, and drives a joint control by the turn itself.
class ControlCableCar final : public Control {
public:
    static constexpr double CABLE_CAR_RADIUS = 30;
    ControlCableCar(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void onControlUpdate(DisplayObject& target, const ControlEvent* event) override;
};

/// Hides its controller once the level says "monitor_car_control".
class ControlElevator final : public Control {
public:
    ControlElevator(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    std::string defaultSignal() const override;
};

/// A crank that turns only the way of `ext_direction` until the level variable "$start_move" is "true". The stone
/// game is the same.
class ControlJoystick final : public Control {
public:
    static constexpr double JOYSTICK_RADIUS = 30;
    ControlJoystick(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void stop() override;

private:
    std::optional<int> lockedDirection_;
};

/// An elevator that the child cranks up or down until the level sets "$elevator_stop" to "true": then the light goes
/// green, the elevator holds, and the vehicle drives again.
class ControlJoystickElevator final : public Control {
public:
    static constexpr double ELEVATOR_RADIUS = 60;
    ControlJoystickElevator(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    std::string defaultSignal() const override;
    void start() override;

private:
    void watchHost();
    void tick();

    Handle<DisplayObject> elevator_, redLight_, greenLight_;
    /// The game of the level that the piece lies in.
    Handle<Game> host_;
    Timer ticker_;
    bool hasArrived_ = false;
    bool isWatchingHost_ = false;
};

}  // namespace dz
