/*
 * Drives two jaws at opposite speeds, and keeps the clamp's jaws moving when its control is
 * released.
 */
#include "vehicle/machines/kinds/machine_arm.h"

namespace dz {

void MachineArm::onControl(ControlValue control1, ControlValue /*control2*/) {
    if (!control1) return;
    const double speed = *control1 * motors_.motorSpeed3;
    runMotor(motors_.joint3, speed);
    runMotor(joint("motor4"), -speed);
}

void MachineClamp::onControl(ControlValue control1, ControlValue control2) {
    // A control of 0 becomes -1, or 1 when mirrored; an absent one stays absent and changes
    // nothing.
    const double closing = isMirrored() ? 1 : -1;
    MachineArm::onControl(control1 == 0 ? closing : control1, control2);
}

void MachineClamp::createAllContorllerIndicators() {
    createControllerIndicator("motor1", 1);
    createControllerIndicator("motor2", 2);
}

}  // namespace dz
