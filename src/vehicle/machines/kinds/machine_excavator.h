#pragma once

#include "vehicle/machines/machine.h"

namespace dz {

/// An arm with a bucket, which takes a bite out of diggable ground whenever it touches it.
class MachineExcavator final : public Machine {
public:
    using Machine::Machine;

private:
    void onAfterAddToCar() override;
    void collision(const CollisionEvent& event) override;

    Handle<DisplayObject> eraser_;
};

}  // namespace dz
