/*
 * Runs a crane's hook, boom and show ropes on top of the breaker's winch. The hook reports when
 * cargo comes within reach, which updates the trigger button, and the fourth control then grabs or
 * releases.
 */
#include "vehicle/machines/kinds/machine_crane.h"

#include "level/context/level_context.h"
#include "level/host/controller_view.h"

namespace dz {

// The breaker's version isn't called, so no hammer is connected; its main rope and winch still
// work.
void MachineCrane::initCollisonHandler() {
    if (DisplayObject* hook = objectWithCustomData("hook")) {
        hook_.emplace(*hook, objectWithCustomData("hook_anchor"), hookJointType(),
                      [this](bool isInReach) { reportTrigger(isInReach); });
    }
    boom_ = {motors_.joint2, joint("motor4")};
}

void MachineCrane::reportTrigger(bool isAvailable) const {
    if (ctx() && ctx()->ui->controllerView) ctx()->ui->controllerView->updateTriggerButtonState(*this, isAvailable);
}

void MachineCrane::onMove(ControlValue move1, ControlValue move2) {
    MachineBreaker::onMove(move1, move2);
    if (move2) boom_.extendingDir = *move2;
}

void MachineCrane::onControl(ControlValue control1, ControlValue control2) {
    MachineBreaker::onControl(control1, control2);
    // An absent control leaves the cargo as it is; 0 lets go and any other value grabs.
    if (!control2 || !hook_) return;
    *control2 == 0 ? hook_->release() : hook_->grab();
}

void MachineCrane::enterFrame() {
    MachineBreaker::enterFrame();
    boom_.update(motors_);
}

void MachineCrane::clearSelf() {
    // Cargo is let go while the rig still exists, before the base class clears it.
    if (hook_) hook_->release();
    hook_.reset();
    MachineBreaker::clearSelf();
}

void MachineComplexCrane::initCollisonHandler() {
    MachineCrane::initCollisonHandler();
    line2_ = TiledRope(rig(), "2");
    // The front stay is looked for only on a rig that has the second rope.
    if (line2_.exists()) line0_ = TiledRope(rig(), "0", "fake_line_joint0", "fake_line_joint1");
}

void MachineComplexCrane::enterFrame() {
    MachineCrane::enterFrame();
    line2_.update();
    line0_.update();
}

}  // namespace dz
