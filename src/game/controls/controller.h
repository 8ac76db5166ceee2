#pragma once

#include "game/controls/plain_pads.h"
#include "level/host/controller_view.h"

namespace dz {

class DefaultMachineCtrl;
class LevelContext;
class Vehicle;

struct ControllerOptions {
    /// The controls that a vehicle asks for.
    static ControllerOptions forVehicle(const Vehicle& car);

    bool flipX = false;
    std::string ctrlType = DEFAULT_CTRL_TYPE;
    MachineButtonsInfo buttonsInfo = {};
    /// Hears the machine buttons. Empty: they go to whichever vehicle is being driven.
    MachineInputHandler onInput = {};
    /// Only the plain pads report through these.
    MotorPairHandler onMachineMove = {}, onMachineControl = {};
};

/// The on-screen controls: one pad for each thing that the child has driven so far, of which one is shown. The drive
/// pad always drives the context's present `car`. A host adds it above the level, at the stage's origin:
///
///     view.add<Controller>(root, ControllerOptions::forVehicle(car)).hide();
class Controller final : public ControllerView {
public:
    /// Becomes the `controllerView` of the host's root context.
    Controller(LevelContext& ctx, ControllerOptions options);

    /// A pad is built once for each machine. It appears even while the controller is hidden.
    void updateCtrl(const std::string& ctrlType, const MachineButtonsInfo& buttonsInfo, bool flipX) override;
    void updateTriggerButtonState(const Owner& machine, bool available) override;
    /// Machine inputs stay as they are.
    void cancelAll() override;

    void show();
    void hide();
    bool isHidden() const { return isHidden_; }
    void clearSelf() { removeSelf(); }

    /// A listener that drives by the halves of the screen, for a host that wants no drive pad.
    bool touch(const TouchEvent& event);
    /// Each adds one of the plain pads, and shows that one alone; `swtichCtrl` goes on to the next.
    void initMachineController1();
    void initMachineController2();
    void swtichCtrl();

private:
    struct FiledPad {
        /// Absent for the pad that all vehicles without a machine share.
        std::optional<Handle<const Owner>> machine;
        Handle<DefaultMachineCtrl> pad;
    };

    DefaultMachineCtrl* padFor(const Owner* machine) const;
    DefaultMachineCtrl& buildPad(const std::string& ctrlType, const MachineButtonsInfo& buttonsInfo, bool flipX);
    /// By the sign of `value`; 0 stops.
    void drive(double value);
    void addPlainPad(Group& pad);

    Handle<LevelContext> ctx_;
    ControllerOptions options_;
    std::vector<FiledPad> machineCtrls_;
    Handle<DefaultMachineCtrl> currentCtrl_;
    /// The one in front is shown.
    std::vector<Handle<Group>> plainPads_;
    bool isHidden_ = false;
};

}  // namespace dz
