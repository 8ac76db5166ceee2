#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/host/machine_controls.h"

namespace dz {

/// Where a machine's parts go among the vehicle's: beneath all, just below the first wheel, or above all.
enum class LayerState { Behind, Middle, Top };

inline constexpr double DEFAULT_MOTOR_SPEED = 25;
/// Where a vehicle is test-driven when it has no machine, or its machine names no level.
inline constexpr const char* DEFAULT_LEVEL_TYPE = "level_for_scene_build";

/// How one kind of machine sticker works.
struct MachineDefinition {
    std::string name;  ///< The class that runs it, such as "MachineHammer".
    double motorSpeed1 = DEFAULT_MOTOR_SPEED;
    double motorSpeed2 = DEFAULT_MOTOR_SPEED;
    double motorSpeed3 = DEFAULT_MOTOR_SPEED;
    std::optional<double> maxCarSpeed;
    std::vector<MachineButtonInfo> buttons;
    std::optional<CameraOffset> cameraOffset;
    std::string levelType = DEFAULT_LEVEL_TYPE;  ///< "test/" and the machine's level group.
    std::string ctrlType = DEFAULT_CTRL_TYPE;
    LayerState layerState = LayerState::Behind;
    bool flipXInGame = false;
};

/// Every machine, by the white key of its sticker. To look one up by a piece's name, ask the attachment table.
std::map<std::string, MachineDefinition> machinesList();

}  // namespace dz
