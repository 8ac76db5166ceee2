#pragma once

#include "level/context/resident.h"
#include "level/host/machine_controls.h"

namespace dz {

/// A working machine that stands in a level, as the switch buttons see it. The child can take it over while the own
/// vehicle waits. The context's `npcs` owns it, filed under the level object that stands for it.
class NpcMachine : public Npc {
public:
    /// What its marker hangs above, and what can be tapped to choose it.
    virtual DisplayObject& getBodyView() const = 0;
    virtual CameraOffset getCameraOffset() const { return {}; }
    /// The glow once it has been chosen.
    virtual void hintBloom() = 0;

    virtual std::string getCtrlType() const { return DEFAULT_CTRL_TYPE; }
    virtual MachineButtonsInfo getCtrlButtonsInfo() { return {}; }
    bool isFlipX() const { return false; }

protected:
    using Npc::Npc;
};

}  // namespace dz
