/*
 * Makes the skip a sensor, through which its load falls, while the first motor is past the middle
 * of its limits.
 */
#include "vehicle/machines/kinds/machine_dumptruck.h"

#include "engine/physics/body.h"

namespace dz {

void MachineDumptruck::enterFrame() {
    const DisplayObject* container = getContainerObject();
    Body* skip = container ? container->body() : nullptr;
    if (!skip || !motors_.joint1) return;
    const JointLimits limits = motors_.joint1->limits();
    const bool isDumping = isTipped(*motors_.joint1, (limits.lower + limits.upper) / 2);
    // Written only on a change, not every frame.
    if (isDumping != skip->isSensor()) skip->setSensor(isDumping);
}

bool MachineDumptruck::isTipped(const Joint& motor, double halfway) const {
    // Absolute values allow either direction: with limits -1 and 0, an angle of -0.7 is past -0.5.
    return std::abs(motor.jointAngle()) > std::abs(halfway);
}

bool MachineDumptruck2::isTipped(const Joint& motor, double halfway) const {
    return motor.jointTranslation() < halfway;
}

}  // namespace dz
