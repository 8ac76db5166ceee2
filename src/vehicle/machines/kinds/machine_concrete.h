#pragma once

#include "vehicle/machines/machine.h"

namespace dz {

class LiquidSystem;
struct LiquidContact;

/// The mixer. Its drum always turns, and its outlet pours while the third control is held. What flows onto a level's
/// "concrete" target settles there, and sets into paving once it surrounds all of that target's check points.
class MachineConcrete final : public Machine {
public:
    using Machine::Machine;

    void onControl(ControlValue control1, ControlValue control2) override;
    void clearSelf() override;

private:
    void onAfterAddToCar() override;
    void enterFrame() override;

    void initParticleSystem();
    void turnDrum();
    void pour();
    void particleCollision(const LiquidContact& contact);
    void settle(DisplayObject& target, Vec2 point);
    bool checkAllPoints(const DisplayObject& target) const;
    void complete(DisplayObject& target);
    void harden(DisplayObject& target, DisplayObject& region);

    std::vector<Handle<DisplayObject>> concretingFrames_;
    int concretingFrameCount_ = 0;
    size_t concretingIndex_ = 0;

    bool pouring_ = false;
    int pouringFrameCount_ = 0;
    Handle<DisplayObject> outlet_;
    /// Taken once, as the machine is mounted.
    Vec2 outletDirection_;

    /// Both are children of the level's layers, and absent on a vehicle that is only on show.
    Handle<LiquidSystem> flowing_;
    Handle<LiquidSystem> settled_;
    /// Concrete has settled on these, but not yet enough.
    std::vector<Handle<DisplayObject>> pendingTargets_;
};

}  // namespace dz
