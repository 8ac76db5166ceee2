/*
 * Chooses the stage that goes first in the control's direction, and drives the other only once
 * that one has reached its limit.
 */
#include "vehicle/machines/parts/telescope.h"

namespace dz {

void Telescope::update(MachineMotors& motors) const {
    if (!exists()) return;
    const bool isExtending = extendingDir > 0;
    Joint& leading = isExtending ? *extendJoint1 : *extendJoint2;
    Joint& following = isExtending ? *extendJoint2 : *extendJoint1;
    // At 0 both stages get speed 0, and `motors` keeps the stage that led last.
    if (extendingDir != 0) motors.joint2 = leading;

    const double speed = motors.motorSpeed2 * extendingDir;
    const bool isAtEnd = isExtending ? leading.jointTranslation() >= leading.limits().upper
                                     : leading.jointTranslation() <= leading.limits().lower;
    leading.setMotorSpeed(speed);
    following.setMotorSpeed(isAtEnd ? speed : 0);
}

}  // namespace dz
