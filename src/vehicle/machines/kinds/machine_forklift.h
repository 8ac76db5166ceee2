#pragma once

#include "vehicle/machines/machine.h"
#include "vehicle/machines/parts/telescope.h"

namespace dz {

/// A fork on a telescopic boom, whose stages are the second motor and "motor4". Its first motor never gives way.
class MachineStretchableForklift : public Machine {
public:
    using Machine::Machine;

    void onMove(ControlValue move1, ControlValue move2) override;

protected:
    void initCollisonHandler() override;
    void enterFrame() override { mast_.update(motors_); }
    virtual Telescope findStages() const { return {joint("motor2"), joint("motor4")}; }

private:
    Telescope mast_;
};

/// A fork on a mast, whose stages are the third and the second motor. It has no third control.
class MachineForklift final : public MachineStretchableForklift {
public:
    using MachineStretchableForklift::MachineStretchableForklift;

    void onControl(ControlValue /*control1*/, ControlValue /*control2*/) override {}

private:
    Telescope findStages() const override { return {joint("motor3"), joint("motor2")}; }
};

}  // namespace dz
