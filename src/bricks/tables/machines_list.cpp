#include "bricks/tables/machines_list.h"

namespace dz {
namespace {

using enum MachineButtonType;

constexpr double WORKING_CAR_SPEED = 330;

MachineDefinition hammer(double secondPadRotation) {
    return {
        .name = "MachineHammer",
        .motorSpeed3 = 500,
        .maxCarSpeed = WORKING_CAR_SPEED,
        .buttons = {{.layoutIndex = -1, .inputDirFlipX = true, .sndName = "car_m_arm"},
                    {.layoutIndex = -2, .rotation = secondPadRotation, .sndName = "car_m_arm"},
                    {.buttonType = HoldSwitch, .layoutIndex = 1, .sndName = "car_m_hammer"}},
        .levelType = "test/hammer",
    };
}

MachineDefinition excavator() {
    return {
        .name = "MachineExcavator",
        .motorSpeed3 = 50,
        .maxCarSpeed = WORKING_CAR_SPEED,
        .buttons = {{.layoutIndex = -1, .inputDirFlipX = true, .sndName = "car_m_arm"},
                    {.layoutIndex = -2, .rotation = 90, .sndName = "car_m_arm"},
                    {.buttonType = SecondSlider, .layoutIndex = 1, .rotation = 90}},
        .cameraOffset = CameraOffset{.x = -800, .y = -400},
        .levelType = "test/excavator",
    };
}

}  // namespace

std::map<std::string, MachineDefinition> machinesList() {
    return {
        {"pasters-machine-white-hammer", hammer(0)},       {"pasters-machine-white-hammer2", hammer(90)},
        {"pasters-machine-white-hammer4", hammer(90)},     {"pasters-machine-white-excavator", excavator()},
        {"pasters-machine-white-excavator2", excavator()},
    };
}

}  // namespace dz
