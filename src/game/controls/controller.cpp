/*
 * Keeps a pad of controls for each machine met so far and routes what the pads report. The drive
 * pad's value goes through `drive` to the context's present car, and the machine buttons go to
 * `options_.onInput` unless their list brings its own handler. `updateCtrl` finds a filed pad with
 * `padFor`, or has `buildPad` make and file one, and swaps it with `currentCtrl_`. The plain pads
 * live in a list of their own, whose front is the visible one.
 */
#include "game/controls/controller.h"

#include "config/layout.h"
#include "game/controls/default_machine_ctrl.h"
#include "level/context/level_context.h"
#include "level/host/game_sound_manager.h"
#include "level/host/vehicle.h"

namespace dz {

ControllerOptions ControllerOptions::forVehicle(const Vehicle& car) {
    return {
        .flipX = car.isFlipX(), .ctrlType = car.getMachineCtrlType(), .buttonsInfo = car.getMachineCtrlButtonsInfo()};
}

Controller::Controller(LevelContext& ctx, ControllerOptions options) : ctx_(ctx), options_(std::move(options)) {
    // The car is looked up at each input, so a change of vehicle needs no new handler.
    if (!options_.onInput) {
        options_.onInput = [this](const MachineInput& input) {
            if (ctx_ && ctx_->car) ctx_->car->onMachineInput(input);
        };
    }
    ctx.ui->controllerView = this;
    currentCtrl_ = buildPad(options_.ctrlType, options_.buttonsInfo, options_.flipX);
}

DefaultMachineCtrl* Controller::padFor(const Owner* machine) const {
    for (const FiledPad& filed : machineCtrls_) {
        // A null `machine` matches just the entries filed without one. An entry whose handle has
        // gone empty matches neither way, so it is not taken for the shared pad.
        const bool matches = machine ? filed.machine && *filed.machine == machine : !filed.machine;
        if (matches && filed.pad) return filed.pad.get();
    }
    return nullptr;
}

DefaultMachineCtrl& Controller::buildPad(const std::string& ctrlType, const MachineButtonsInfo& buttonsInfo,
                                         bool flipX) {
    require(ctrlType.empty() || ctrlType == DEFAULT_CTRL_TYPE, "no control pad of the type {}", ctrlType);
    const auto onDrive = [this](const MachineInput& input) { drive(input[0].value_or(0)); };
    auto& pad = add<DefaultMachineCtrl>(*ctx_, genButtonsInfo(buttonsInfo, flipX, onDrive, options_.onInput));
    machineCtrls_.push_back({buttonsInfo.bindMachine ? std::optional(buttonsInfo.bindMachine) : std::nullopt, pad});
    return pad;
}

void Controller::updateCtrl(const std::string& ctrlType, const MachineButtonsInfo& buttonsInfo, bool flipX) {
    DefaultMachineCtrl* known = padFor(buttonsInfo.bindMachine.get());
    DefaultMachineCtrl& chosen = known ? *known : buildPad(ctrlType, buttonsInfo, flipX);
    // Hiding comes before showing, because the chosen pad may already be the current one. A
    // removed pad keeps its entry, which `padFor` passes over once the handle is empty, so a later
    // call builds it anew.
    currentCtrl_->setVisible(false);
    if (!known && buttonsInfo.clearPrev) currentCtrl_->removeSelf();
    chosen.setVisible(true);
    currentCtrl_ = chosen;
}

void Controller::updateTriggerButtonState(const Owner& machine, bool available) {
    if (DefaultMachineCtrl* pad = padFor(&machine)) pad->setTriggerState(available);
}

void Controller::drive(double value) {
    if (value == 0) return cancelAll();
    if (!ctx_ || !ctx_->car) return;
    ctx_->car->setPower(true);
    ctx_->car->setDriveDir(value > 0 ? 1 : -1);
}

void Controller::cancelAll() {
    if (!ctx_) return;
    if (ctx_->car) ctx_->car->setPower(false);
    if (ctx_->sndMgr) ctx_->sndMgr->carMoveStop();
}

void Controller::show() {
    if (std::exchange(isHidden_, false)) currentCtrl_->setVisible(true);
}

void Controller::hide() {
    if (std::exchange(isHidden_, true)) return;
    for (const FiledPad& filed : machineCtrls_) {
        if (filed.pad) filed.pad->setVisible(false);
    }
}

bool Controller::touch(const TouchEvent& event) {
    if (isHidden_) return false;
    // Only the beginning picks a side, so a finger that crosses the centre keeps its direction.
    if (event.phase == TouchPhase::Began) drive(event.position.x < layout().CX ? -1 : 1);
    if (event.isOver()) drive(0);
    return true;
}

void Controller::initMachineController1() {
    addPlainPad(addStickPad(*this, options_.onMachineMove, options_.onMachineControl));
}

void Controller::initMachineController2() {
    addPlainPad(addSliderPad(*this, options_.onMachineMove, options_.onMachineControl));
}

void Controller::addPlainPad(Group& pad) {
    if (!plainPads_.empty()) plainPads_.front()->setVisible(false);
    plainPads_.insert(plainPads_.begin(), pad);
}

void Controller::swtichCtrl() {
    if (plainPads_.empty()) return;
    plainPads_.front()->setVisible(false);
    // [C, B, A] becomes [B, A, C]; a lone pad is hidden and shown again.
    std::ranges::rotate(plainPads_, plainPads_.begin() + 1);
    plainPads_.front()->setVisible(true);
}

}  // namespace dz
