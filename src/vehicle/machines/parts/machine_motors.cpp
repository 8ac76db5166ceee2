/*
 * Turns control values into motor speeds, and switches the first motor between its own torque and
 * the holding one. `takeFirstMotorTorque` has to run first, since `holdFirstMotor` needs the
 * stored torque.
 */
#include "vehicle/machines/parts/machine_motors.h"

namespace dz {

void runMotor(const Handle<Joint>& joint, double speed) {
    if (joint) joint->setMotorSpeed(speed);
}

void MachineMotors::takeFirstMotorTorque() {
    // Read before `holdFirstMotor` overwrites it with `MAX_TORQUE`.
    if (joint1) maxMotorTorque1 = joint1->maxMotorTorque();
    holdFirstMotor(true);
}

void MachineMotors::holdFirstMotor(bool holds) const {
    if (joint1 && maxMotorTorque1) joint1->setMaxMotorTorque(holds ? MAX_TORQUE : *maxMotorTorque1);
}

void MachineMotors::move(ControlValue move1, ControlValue move2) const {
    if (move1) {
        // Exactly 0 locks the joint; 0.5 gives it its own torque back and runs it at half of
        // `motorSpeed1`.
        holdFirstMotor(*move1 == 0);
        runMotor(joint1, motorSpeed1 * *move1);
    }
    if (move2) runMotor(joint2, motorSpeed2 * *move2);
}

void MachineMotors::control(ControlValue control1) const {
    if (control1) runMotor(joint3, motorSpeed3 * *control1);
}

}  // namespace dz
