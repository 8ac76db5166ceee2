#pragma once

#include <string_view>

#include "level/action/value.h"
#include "level/context/resident.h"
#include "level/host/machine_controls.h"
#include "vehicle/machines/parts/machine_motors.h"

namespace dz {

class GodotLoader;
class LevelAction;
class LevelContext;

/// A working machine that stands in a level. The child can take it over while the own vehicle waits. A `script` action
/// on one of its parts makes it, and that action's extra properties are its options. The context's `npcs` owns it,
/// filed under the level object that stands for it.
class NpcMachine : public Npc {
public:
    virtual DisplayObject& getBody() const { return *carrier_; }
    /// What its marker hangs above, and what can be tapped to choose it.
    DisplayObject& getBodyView() const { return getBody(); }
    /// The part marked "focus", or else its body.
    DisplayObject& getFocusObject() const override;
    CameraOffset getCameraOffset() const { return cameraOffset_; }
    std::optional<double> getMaxCarMoveSpeed() const { return option("maxCarSpeed").number(); }
    /// The glow once it has been chosen.
    void hintBloom();

    std::string getCtrlType() const;
    MachineButtonsInfo getCtrlButtonsInfo();
    bool isFlipX() const { return false; }

    void onInput(const MachineInput& input) { dispatchInput(*this, input); }
    virtual void onMove(ControlValue move1, ControlValue move2) { motors_.move(move1, move2); }
    virtual void onControl(ControlValue control1, ControlValue /*control2*/) { motors_.control(control1); }

protected:
    /// A machine that is a piece of its own, with the joints "motor1" to "motor3". The node that the piece was
    /// inserted from stands for it. Throws when there is no such node, or a motor is missing.
    NpcMachine(LevelContext& ctx, const LevelAction& params);
    /// One without motors as yet, for which `group` stands.
    NpcMachine(LevelContext& ctx, const LevelAction& params, Handle<DisplayObject> group);

    virtual std::vector<MachineButtonInfo> buttons() const = 0;
    virtual std::vector<Handle<DisplayObject>> glowingParts() const;

    const Value& option(std::string_view key) const { return options_[key]; }
    /// The first object of its piece that `prop` has given that field, or null.
    DisplayObject* objectWithCustomData(std::string_view key, std::string_view value = "1") const;

    LevelContext& ctx_;
    Handle<GodotLoader> loader_;
    MachineMotors motors_;
    CameraOffset cameraOffset_;

private:
    Handle<DisplayObject> carrier_;
    Properties options_;
};

}  // namespace dz
