#pragma once

#include "vehicle/machines/machine.h"

namespace dz {

/// An arm with a chisel. While the third control is held, the third motor, a piston, runs to and fro between its
/// limits, and each blow knocks standing pieces loose.
class MachineHammer final : public Machine {
public:
    using Machine::Machine;

    void onControl(ControlValue control1, ControlValue control2) override;

private:
    enum class Limit { None, Lower, Upper };

    void onAfterAddToCar() override { listenTo(objectWithCustomData("hammer")); }
    void enterFrame() override;
    void collision(const CollisionEvent& event) override;
    void startShaking(Joint& piston);

    bool shaking_ = false;
    /// Where the piston last turned round.
    Limit prevState_ = Limit::None;
    /// Its speed when it was last stopped.
    double prevSpeed_ = 0;
};

}  // namespace dz
