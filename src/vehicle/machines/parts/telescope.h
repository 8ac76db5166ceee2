#pragma once

#include "vehicle/machines/parts/machine_motors.h"

namespace dz {

/// Two pistons that one control moves in turn: the first goes all the way out before the second, and the second all
/// the way in before the first.
struct Telescope {
    bool exists() const { return extendJoint1 && extendJoint2; }
    /// Once a frame. The leading stage becomes the second of `motors`, whose speed it takes.
    void update(MachineMotors& motors) const;

    Handle<Joint> extendJoint1 = {};
    Handle<Joint> extendJoint2 = {};
    /// The control's last value: above 0 is outwards.
    double extendingDir = 0;
};

}  // namespace dz
