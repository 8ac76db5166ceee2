#pragma once

#include "foundation/display/node.h"
#include "game/controls/pad_buttons.h"

namespace dz {

class LevelContext;

/// The controls of one vehicle or machine, along the bottom edge of the screen. It stands at the stage's origin, and
/// knows nothing of what it steers. The Controller owns it.
class DefaultMachineCtrl : public Node {
public:
    DefaultMachineCtrl(LevelContext& ctx, const std::vector<PadButton>& buttons);

    /// Enables or disables its trigger switches.
    void setTriggerState(bool available) { triggerState_.emit(available); }

    // Each adds one control in its slot.
    Group& createDriveButton(const PadButton& button);
    /// Go and back without a pressed look.
    Group& createButton0(const PadButton& button);
    /// A slider.
    Group& createButton1(const PadButton& button, const std::string& knobPicture);
    /// Up and down arrows.
    Group& createButton2(const PadButton& button);
    /// A hold switch.
    Group& createButton3(const PadButton& button);
    /// A trigger switch: it works only while the machine has something in reach.
    Group& createButton4(const PadButton& button);
    /// A toggle switch.
    Group& createButton5(const PadButton& button);

    /// Keeps near misses from the level: blocks touches round the controls that reach to these two edges.
    void createTouchRegion(double leftEdge, double rightEdge);

private:
    Group& createControl(const PadButton& button);

    Handle<LevelContext> ctx_;
    Signal<bool> triggerState_;
};

}  // namespace dz
