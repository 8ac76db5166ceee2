#pragma once

#include "vehicle/machines/kinds/machine_breaker.h"
#include "vehicle/machines/parts/cargo_hook.h"
#include "vehicle/machines/parts/telescope.h"

namespace dz {

/// A boom with a hook on a rope. The fourth control takes hold of cargo and lets it go. With a joint "motor4", that and
/// the second motor are the stages of a telescopic boom.
class MachineCrane : public MachineBreaker {
public:
    using MachineBreaker::MachineBreaker;

    void onMove(ControlValue move1, ControlValue move2) override;
    void onControl(ControlValue control1, ControlValue control2) override;
    void clearSelf() override;

protected:
    void initCollisonHandler() override;
    void enterFrame() override;
    virtual JointType hookJointType() const { return JointType::Pivot; }

private:
    void reportTrigger(bool isAvailable) const;

    std::optional<CargoHook> hook_;
    Telescope boom_;
};

/// A crane with up to two stay ropes, which are only for show.
class MachineComplexCrane : public MachineCrane {
public:
    using MachineCrane::MachineCrane;

protected:
    void initCollisonHandler() override;
    void enterFrame() override;

private:
    TiledRope line2_;
    TiledRope line0_;
};

/// A crane whose cargo sticks instead of swinging.
class MachineComplexMagnet final : public MachineComplexCrane {
public:
    using MachineComplexCrane::MachineComplexCrane;

private:
    JointType hookJointType() const override { return JointType::Weld; }
};

}  // namespace dz
