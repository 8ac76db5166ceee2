#pragma once

#include "vehicle/machines/machine.h"
#include "vehicle/machines/parts/ropes.h"

namespace dz {

/// An arm with a striking part that smashes whatever breakable thing it hits hard. The part may hang on a rope, from
/// the joint "line1" to the third motor, which is then its winch.
class MachineBreaker : public Machine {
public:
    using Machine::Machine;

protected:
    void onAfterAddToCar() override;
    void initCollisonHandler() override;
    void createAllContorllerIndicators() override;
    void enterFrame() override;

private:
    void postCollision(const CollisionEvent& event);

    Handle<Joint> jointLine1_;
    Handle<DisplayObject> line_;
    double jointMaxMotorForce3_ = 0;
};

/// A breaker with a second rope, which is only for show.
class MachineComplexBreaker final : public MachineBreaker {
public:
    using MachineBreaker::MachineBreaker;

private:
    void initCollisonHandler() override;
    void enterFrame() override;

    TiledRope line2_;
};

}  // namespace dz
