/*
 * Turns a machine's wish list into the buttons of a pad, and sends a control's value to its
 * handler as a `MachineInput` with one slot filled.
 */
#include "game/controls/pad_buttons.h"

namespace dz {
namespace {

constexpr Vec2 SHIFT{130, 0};

void makeRoomForDrivePad(MachineButtonInfo& info) {
    if (info.layoutIndex >= 0) return;
    // Index -1 becomes -2, one slot further in, since the drive pad takes -1.
    --info.layoutIndex;
    info.layoutOffset = info.layoutOffset.value_or(Vec2{}) + SHIFT;
}

}  // namespace

void PadButton::report(double value) const {
    MachineInput input;
    const auto slot = static_cast<size_t>(info.inputIndex.value_or(1) - 1);
    // Input 2 fills slot 1. An index outside the array fills none, yet the handler is still
    // called.
    if (slot < input.size()) input[slot] = value * info.inputDir;
    if (onInput) onInput(input);
}

std::vector<PadButton> genButtonsInfo(const MachineButtonsInfo& wanted, bool flipX, const MachineInputHandler& onDrive,
                                      const MachineInputHandler& onInput) {
    std::vector<PadButton> buttons;
    // A machine with no buttons of its own gets the drive pad even if it declines it.
    const bool hasDrivePad = wanted.buttons.empty() || !wanted.noLeftRightButtons;
    if (hasDrivePad) {
        buttons.push_back({{.buttonType = MachineButtonType::DrivePad, .layoutIndex = -1, .inputIndex = 1}, onDrive});
    }
    int position = 0;
    for (MachineButtonInfo info : wanted.buttons) {
        ++position;
        info.inputIndex = info.inputIndex.value_or(position);
        if (hasDrivePad) {
            makeRoomForDrivePad(info);
        } else {
            info.layoutOffset = info.layoutOffset.value_or(SHIFT);
        }
        if (info.inputDirFlipX && flipX) info.inputDir = -info.inputDir;
        buttons.push_back({std::move(info), wanted.onInput ? wanted.onInput : onInput});
    }
    return buttons;
}

}  // namespace dz
