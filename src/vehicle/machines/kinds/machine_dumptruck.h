#pragma once

#include "vehicle/machines/machine.h"

namespace dz {

/// A skip that the first motor turns. Past half of its travel it lets its load fall through.
class MachineDumptruck : public Machine {
public:
    using Machine::Machine;

private:
    void enterFrame() override;
    virtual bool isTipped(const Joint& motor, double halfway) const;
};

/// A skip whose first motor is a piston, which tips it by going in.
class MachineDumptruck2 final : public MachineDumptruck {
public:
    using MachineDumptruck::MachineDumptruck;

private:
    bool isTipped(const Joint& motor, double halfway) const override;
};

}  // namespace dz
