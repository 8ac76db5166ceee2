/*
 * Adds gripping jaws, a show rope and an optional two-stage boom to the breaker. Set-up decides
 * whether there is a boom, and the indicators and the second motor follow from that. Each frame
 * the boom moves in the direction that the last move left behind.
 */
#include "vehicle/machines/kinds/machine_complex_arm.h"

namespace dz {

void MachineComplexArm::initCollisonHandler() {
    Machine::initCollisonHandler();
    MachineBreaker::initCollisonHandler();
    line2_ = TiledRope(rig(), "2");
    boom_ = {joint("motor6"), joint("motor5")};
    // Or the boom's first move would set one jaw going.
    if (boom_.exists()) motors_.joint2 = boom_.extendJoint1;
}

void MachineComplexArm::createAllContorllerIndicators() {
    createControllerIndicator("motor1", 1);
    if (boom_.exists()) createControllerIndicator("motor5", 2, JointAnchor::B);
    createControllerIndicator("motor3", 3, JointAnchor::B);
    if (!boom_.exists()) createControllerIndicator("motor4", 4, JointAnchor::B);
}

void MachineComplexArm::onMove(ControlValue move1, ControlValue move2) {
    MachineBreaker::onMove(move1, move2);
    // An absent value keeps the last direction, while 0 replaces it.
    if (move2) boom_.extendingDir = *move2;
}

void MachineComplexArm::onControl(ControlValue control1, ControlValue control2) {
    MachineBreaker::onControl(control1, control2);
    const Handle<Joint> secondJaw = joint("motor4");
    // Without "motor4" the fourth control does nothing, so "motor2" isn't driven from here either.
    if (!control2 || !secondJaw) return;
    const double speed = *control2 * motors_.motorSpeed2;
    runMotor(joint("motor2"), speed);
    runMotor(secondJaw, -speed);
}

void MachineComplexArm::enterFrame() {
    MachineBreaker::enterFrame();
    line2_.update();
    boom_.update(motors_);
}

}  // namespace dz
