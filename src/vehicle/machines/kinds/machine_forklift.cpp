/*
 * Moves a fork whose mast extends in the last direction given.
 */
#include "vehicle/machines/kinds/machine_forklift.h"

namespace dz {

void MachineStretchableForklift::initCollisonHandler() {
    Machine::initCollisonHandler();
    mast_ = findStages();
}

void MachineStretchableForklift::onMove(ControlValue move1, ControlValue move2) {
    if (move1) runMotor(motors_.joint1, motors_.motorSpeed1 * *move1);
    // The first move is already handled above, so the base gets it empty.
    Machine::onMove({}, move2);
    if (move2) mast_.extendingDir = *move2;
}

}  // namespace dz
