// What a vehicle passes on to its attachments and its machine, and asks of them.
#include <algorithm>

#include "bricks/attachments/train_attachment_manager.h"
#include "vehicle/train.h"
#include "vehicle/train_machine.h"

namespace dz {
namespace {

/// Keeps the vehicle left of the screen's middle, so that the road ahead is seen.
constexpr CameraOffset DEFAULT_CAMERA_OFFSET{.x = -400};

}  // namespace

// Stopping reaches the alarms too, while starting leaves them to `startAlarms`. Attachments that
// are neither spine nor particle are passed over both ways.
void Train::handleAllAnimations(bool play) {
    for (const auto& attachment : attachments_) {
        if (!attachment || !(attachment->isSpine || attachment->isParticle)) continue;
        if (!play) {
            attachment->stopPlay();
        } else if (!attachment->isAlarm) {
            attachment->startPlay();
        }
    }
}

void Train::startAlarms() {
    for (TrainAttachment* alarm : getAlarms()) alarm->startPlay();
}

void Train::stopAlarms() {
    for (TrainAttachment* alarm : getAlarms()) alarm->stopPlay();
}

// Collected anew on each call from the handles that still hold something. The plain pointers keep
// nothing alive, so use them at once and do not store them.
std::vector<TrainAttachment*> Train::getAlarms() const {
    std::vector<TrainAttachment*> alarms;
    for (const auto& attachment : attachments_) {
        if (attachment && attachment->isAlarm) alarms.push_back(attachment.get());
    }
    return alarms;
}

// Compares addresses, not names or kinds: an equal attachment on another vehicle is no child of
// this one.
bool Train::isChildAttachment(const TrainAttachment& attachment) const {
    return std::ranges::any_of(attachments_, [&](const auto& own) { return own.get() == &attachment; });
}

// Works on the saved record, so it can be asked before any vehicle is built. The first child whose
// name `pasterIsMachine` accepts decides, and later ones are not looked at.
const MachineDefinition* Train::getMachineConfig(const SavedVehicle& vehicle) {
    const auto sticker = std::ranges::find_if(vehicle.children, pasterIsMachine, &PieceRecord::name);
    return sticker == vehicle.children.end() ? nullptr : attachmentTable().machineOf(sticker->name);
}

std::vector<TrainMachine*> Train::machines() const {
    std::vector<TrainMachine*> found;
    for (const auto& attachment : attachments_) {
        // A cast of an emptied handle's null gives null again, so it drops out here without a
        // check of its own.
        if (auto* machine = dynamic_cast<TrainMachine*>(attachment.get())) found.push_back(machine);
    }
    return found;
}

// Questions about controls, level type, focus and camera go to this first machine alone, while the
// commands below reach each one that `machines` finds.
TrainMachine* Train::machine() const {
    for (const auto& attachment : attachments_) {
        if (auto* found = dynamic_cast<TrainMachine*>(attachment.get())) return found;
    }
    return nullptr;
}

void Train::onMachineMove(std::optional<double> move1, std::optional<double> move2) {
    for (TrainMachine* each : machines()) each->onMove(move1, move2);
}

void Train::onMachineControl(std::optional<double> control1, std::optional<double> control2) {
    for (TrainMachine* each : machines()) each->onControl(control1, control2);
}

void Train::onMachineInput(const MachineInput& input) {
    for (TrainMachine* each : machines()) each->onInput(input);
}

void Train::clearMachineLevelPinnedObjects(Group& group) {
    for (TrainMachine* each : machines()) each->clearLevelPinnedObjects(group);
}

std::string Train::getMachineCtrlType() const {
    return machine() ? machine()->getCtrlType() : DEFAULT_CTRL_TYPE;
}

MachineButtonsInfo Train::getMachineCtrlButtonsInfo() const {
    return machine() ? machine()->getCtrlButtonsInfo() : MachineButtonsInfo{};
}

std::string Train::getMachineLevelType() const {
    return machine() ? machine()->getLevelType() : DEFAULT_LEVEL_TYPE;
}

DisplayObject* Train::getContainerObject() const {
    return machine() ? machine()->getContainerObject() : nullptr;
}

// A machine's part goes first. `focusObject_` is used without a check, so it must exist whenever
// there is no machine or its machine names no part.
DisplayObject& Train::getFocusObject() const {
    DisplayObject* part = machine() ? machine()->getFocusObject() : nullptr;
    return part ? *part : *focusObject_;
}

CameraOffset Train::getCameraOffset() const {
    const CameraOffset base = (machine() ? machine()->getCameraOffset() : std::nullopt).value_or(DEFAULT_CAMERA_OFFSET);
    // Only the base is mirrored, and the host's own shift is added afterwards. With the default of
    // -400 and a shift of 50, x is -350 for a vehicle as saved and 450 for a flipped one.
    return {.x = (isFlipX_ ? -base.x : base.x) + cameraOptions_.x,
            .y = base.y + cameraOptions_.y,
            .scale = base.scale + cameraOptions_.scale};
}

void Train::setCameraOffset(std::optional<double> x, std::optional<double> y, std::optional<double> scale) {
    // Values replace the earlier ones and do not add up: an x of 50 and then of 20 leaves 20. An
    // absent one keeps what was set before.
    cameraOptions_ = {x.value_or(cameraOptions_.x), y.value_or(cameraOptions_.y), scale.value_or(cameraOptions_.scale)};
}

}  // namespace dz
