#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/vec2.h"

namespace dz {

/// What one control reports: only its own slot is set, to -1..1. The slots are {move 1, move 2, control 1, control 2}.
using MachineInput = std::array<std::optional<double>, 4>;
using MachineInputHandler = std::function<void(const MachineInput&)>;

inline constexpr const char* DEFAULT_CTRL_TYPE = "default_machine_ctrl";

/// The values are those of the machine table.
enum class MachineButtonType { DrivePad, Slider, SecondSlider, HoldSwitch, TriggerSwitch, ToggleSwitch };

/// One on-screen control of a vehicle or machine.
struct MachineButtonInfo {
    MachineButtonType buttonType = MachineButtonType::Slider;
    /// Place along the bottom edge: -1, -2 ... from the left, 1, 2 ... from the right.
    int layoutIndex = 1;
    /// The input slot it writes, from 1. Absent: its position in the list.
    std::optional<int> inputIndex = {};
    double inputDir = 1;
    /// Reversed on a vehicle that faces the other way.
    bool inputDirFlipX = false;
    double rotation = 0;
    std::optional<Vec2> layoutOffset = {};
    /// Loops while the control is held.
    std::string sndName = {};
    /// Played as a trigger switch turns on, and off.
    std::string sndName1 = {};
    std::string sndName2 = {};
};

/// The controls that a vehicle or machine asks the controller for.
struct MachineButtonsInfo {
    /// The machine that the pad is filed under. Vehicles without one share a pad.
    Handle<const Owner> bindMachine = {};
    bool noLeftRightButtons = false;
    std::vector<MachineButtonInfo> buttons = {};
    /// Empty: the input goes to the vehicle being driven.
    MachineInputHandler onInput = {};
    /// The pad in use is destroyed, not hidden, when this one is built.
    bool clearPrev = false;
};

/// How the camera frames a vehicle or machine: a shift of the focus point on screen and a change of the zoom.
struct CameraOffset {
    double x = 0;
    double y = 0;
    double scale = 0;
};

}  // namespace dz
