#pragma once

#include "vehicle/machines/machine.h"

namespace dz {

/// A platform that tells the level where it gets to: once when it touches a "collider", and once when it has stayed in
/// a "region" for a while. The level can join objects to it.
class MachineLift : public Machine {
public:
    using Machine::Machine;

protected:
    void enterFrame() override;

private:
    /// A region that the platform has touched but not yet stayed in.
    struct Goal {
        Handle<DisplayObject> region;
        double initAlpha = 1;
        std::optional<Millis> enteredAt = {};
    };

    void onAfterAddToCar() override;
    void collision(const CollisionEvent& event) override;
    void watch(DisplayObject& region, LevelContext& level);
    /// The goal is dropped once it is complete.
    void timeStay(Goal& goal);

    Handle<DisplayObject> platform_;
    std::vector<Goal> goals_;
};

/// A lift on a jointed arm, whose third motor keeps the platform level.
class MachineRescue final : public MachineLift {
public:
    using MachineLift::MachineLift;

    void onMove(ControlValue move1, ControlValue move2) override;
    void onControl(ControlValue /*control1*/, ControlValue /*control2*/) override {}

private:
    void enterFrame() override;
    void updatePlatformAngle() const;
};

}  // namespace dz
