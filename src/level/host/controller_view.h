#pragma once

#include <string>

#include "foundation/display/node.h"
#include "level/host/machine_controls.h"

namespace dz {

/// The on-screen driving controls, as levels and machines reach them through `ctx.ui->controllerView`.
class ControllerView : public Node {
public:
    /// Shows the pad of another vehicle or machine.
    virtual void updateCtrl(const std::string& ctrlType, const MachineButtonsInfo& buttonsInfo, bool flipX) = 0;
    /// Enables or disables the trigger switches on a machine's pad, as cargo comes into reach and leaves it.
    virtual void updateTriggerButtonState(const Owner& machine, bool available) = 0;
    /// Takes the power off the vehicle being driven and fades its engine.
    virtual void cancelAll() = 0;
};

}  // namespace dz
