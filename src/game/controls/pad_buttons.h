#pragma once

#include <vector>

#include "level/host/machine_controls.h"

namespace dz {

/// One control of a pad, and who hears it.
struct PadButton {
    MachineButtonInfo info;
    MachineInputHandler onInput;

    /// Reports `value` times the button's direction, in its own slot.
    void report(double value) const;
};

/// The controls of a pad: the drive pad, unless the machine declines it, and then the machine's own buttons, moved
/// aside to make room. `onInput` hears those unless the machine listens itself.
std::vector<PadButton> genButtonsInfo(const MachineButtonsInfo& wanted, bool flipX, const MachineInputHandler& onDrive,
                                      const MachineInputHandler& onInput);

}  // namespace dz
