#pragma once

#include "vehicle/machines/machine.h"

namespace dz {

/// An arm with two jaws, "motor3" and "motor4", which the third control drives against each other.
class MachineArm : public Machine {
public:
    using Machine::Machine;

    void onControl(ControlValue control1, ControlValue control2) override;
};

/// An arm whose jaws go back by themselves when their control is let go.
class MachineClamp final : public MachineArm {
public:
    using MachineArm::MachineArm;

    void onControl(ControlValue control1, ControlValue control2) override;

private:
    void createAllContorllerIndicators() override;
};

}  // namespace dz
