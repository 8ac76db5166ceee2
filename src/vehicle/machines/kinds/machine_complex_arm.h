#pragma once

#include "vehicle/machines/kinds/machine_breaker.h"
#include "vehicle/machines/parts/telescope.h"

namespace dz {

/// A breaker that also grips: the fourth control closes the jaws "motor2" and "motor4", and the second extends the
/// boom's stages "motor6" and "motor5", if it has them.
class MachineComplexArm final : public MachineBreaker {
public:
    using MachineBreaker::MachineBreaker;

    void onMove(ControlValue move1, ControlValue move2) override;
    void onControl(ControlValue control1, ControlValue control2) override;

private:
    void initCollisonHandler() override;
    void createAllContorllerIndicators() override;
    void enterFrame() override;

    TiledRope line2_;
    Telescope boom_;
};

}  // namespace dz
