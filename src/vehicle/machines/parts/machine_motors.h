#pragma once

#include <optional>

#include "bricks/tables/machines_list.h"
#include "engine/physics/joint.h"

namespace dz {

/// How far a control is pushed, from -1 to 1. An absent value leaves its motor alone.
using ControlValue = std::optional<double>;

/// Does nothing once the joint has gone.
void runMotor(const Handle<Joint>& joint, double speed);

/// The three motors that every machine has, on a vehicle or standing in a level.
struct MachineMotors {
    /// With this torque the first motor holds its position.
    static constexpr double MAX_TORQUE = 999999;

    /// Remembers the first motor's own torque, and has it hold still.
    void takeFirstMotorTorque();
    /// Gives the first motor the torque to hold still, or its own. Does nothing before `takeFirstMotorTorque`.
    void holdFirstMotor(bool holds) const;

    void move(ControlValue move1, ControlValue move2) const;
    void control(ControlValue control1) const;

    Handle<Joint> joint1, joint2, joint3;
    double motorSpeed1 = DEFAULT_MOTOR_SPEED;
    double motorSpeed2 = DEFAULT_MOTOR_SPEED;
    double motorSpeed3 = DEFAULT_MOTOR_SPEED;
    std::optional<double> maxMotorTorque1;
};

/// Hands each slot that is set to the machine's `onMove` or `onControl`, in the slots' order.
template <class AnyMachine>
void dispatchInput(AnyMachine& machine, const MachineInput& input) {
    const auto& [move1, move2, control1, control2] = input;
    if (move1) machine.onMove(move1, {});
    if (move2) machine.onMove({}, move2);
    if (control1) machine.onControl(control1, {});
    if (control2) machine.onControl({}, control2);
}

}  // namespace dz
