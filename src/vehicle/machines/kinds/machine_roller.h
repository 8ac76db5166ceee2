#pragma once

#include "vehicle/machines/machine.h"

namespace dz {

/// A drum that flattens soft ground and crushes what lies in its way.
class MachineRoller final : public Machine {
public:
    using Machine::Machine;

private:
    void onAfterAddToCar() override;
    void collision(const CollisionEvent& event) override;

    Handle<DisplayObject> compressedPoint_;
};

}  // namespace dz
