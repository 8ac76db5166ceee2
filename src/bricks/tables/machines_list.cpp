/*
 * Builds the table of machine settings, keyed by sticker name. Small functions each return one
 * definition, and variants start from a shared base and change what differs, so an edit to hoist()
 * reaches the cranes, the breakers, the stretchable forklift and the complex arm. Several variants
 * reach into the base's buttons by position, first or last, so the order of those lists matters. A
 * field that a function does not name keeps its default from the header, such as a motor speed of
 * 25.
 */
#include "bricks/tables/machines_list.h"

namespace dz {
namespace {

using enum MachineButtonType;

// Every machine below takes its maxCarSpeed from one of these three, so changing a value moves all
// the machines that share it.
constexpr double CAREFUL_CAR_SPEED = 300;
constexpr double WORKING_CAR_SPEED = 330;
constexpr double RAMMING_CAR_SPEED = 360;

// The hammers differ only in how their second pad is turned: 0 for "hammer", 90 for "hammer2" and
// "hammer4".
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

/// What the second control does on a machine with a rope.
enum class Reach { Telescope, Jib };

/// A boom with a rope. Its winch runs upwards, as its slider does.
MachineDefinition hoist(std::string name, Reach reach, std::string levelType) {
    constexpr double TELESCOPE_SPEED = 190;
    // One flag sets three things on the second control, which have to agree. A telescope gets
    // motor speed 190, inputDir -1 and inputDirFlipX on; a jib gets the default speed of 25,
    // inputDir 1 and inputDirFlipX off.
    const bool slides = reach == Reach::Telescope;
    return {
        .name = std::move(name),
        .motorSpeed1 = 20,
        .motorSpeed2 = slides ? TELESCOPE_SPEED : DEFAULT_MOTOR_SPEED,
        .motorSpeed3 = 220,
        .maxCarSpeed = CAREFUL_CAR_SPEED,
        .buttons = {{.layoutIndex = -1, .inputDirFlipX = true, .sndName = "car_m_arm"},
                    {.layoutIndex = -2,
                     .inputDir = slides ? -1.0 : 1.0,
                     .inputDirFlipX = slides,
                     .rotation = 90,
                     .sndName = "car_m_arm"},
                    {.buttonType = SecondSlider, .layoutIndex = 1, .inputDir = -1, .sndName = "car_m_crane1"}},
        .cameraOffset = CameraOffset{.x = -600, .y = -150, .scale = 0.15},
        .levelType = std::move(levelType),
    };
}

// Keeps the hoist's buttons and camera, but overwrites its top speed of 300 with 360.
MachineDefinition breaker(std::string name, Reach reach) {
    MachineDefinition machine = hoist(std::move(name), reach, "test/breaker");
    machine.maxCarSpeed = RAMMING_CAR_SPEED;
    return machine;
}

MachineDefinition crane(std::string name, Reach reach) {
    MachineDefinition machine = hoist(std::move(name), reach, "test/crane");
    // The rope slider is the last button from hoist(), so back() reaches it. It moves to slot 2 to
    // leave slot 1 to the trigger, and this has to come before the push_back, after which back()
    // would be the trigger.
    machine.buttons.back().layoutIndex = 2;
    machine.buttons.push_back({.buttonType = TriggerSwitch,
                               .layoutIndex = 1,
                               .sndName1 = "car_m_connected",
                               .sndName2 = "car_m_disconnected"});
    return machine;
}

// Laid out like the excavator, but the third slider names a sound and keeps its default rotation,
// and the third motor runs at 130 instead of 50.
MachineDefinition drill() {
    return {
        .name = "MachineDrill",
        .motorSpeed3 = 130,
        .maxCarSpeed = CAREFUL_CAR_SPEED,
        .buttons = {{.layoutIndex = -1, .inputDirFlipX = true, .sndName = "car_m_arm"},
                    {.layoutIndex = -2, .rotation = 90, .sndName = "car_m_arm"},
                    {.buttonType = SecondSlider, .layoutIndex = 1, .sndName = "car_m_drill"}},
        .cameraOffset = CameraOffset{.x = -500, .y = -300, .scale = 0.25},
        .levelType = "test/drill",
    };
}

/// An upright slider for a pivot: up turns it against the clock.
MachineButtonInfo raisingSlider(int layoutIndex = -1) {
    // The default slot of -1 suits machines that pair this with a second pad in slot -2. Those
    // that have this control alone pass 1.
    return {.layoutIndex = layoutIndex, .inputDirFlipX = true, .sndName = "car_m_arm"};
}

/// An upright slider for a piston that runs upwards.
MachineButtonInfo liftingSlider(int layoutIndex) {
    return {.layoutIndex = layoutIndex, .inputDir = -1, .sndName = "car_m_arm"};
}

/// The second control of a jointed arm: forwards unfolds it.
MachineButtonInfo swingingSlider() {
    return {.layoutIndex = -2, .rotation = 90, .sndName = "car_m_arm"};
}

// With a single control, only the first motor's speed is set; the other two keep the default.
MachineDefinition dumptruck() {
    return {.name = "MachineDumptruck",
            .motorSpeed1 = 30,
            .maxCarSpeed = WORKING_CAR_SPEED,
            .buttons = {raisingSlider(1)},
            .levelType = "test/dumptruck"};
}

// The first dump truck with a faster motor, 45 against 30. Using front() relies on dumptruck()
// supplying at least one button.
MachineDefinition dumptruck2() {
    MachineDefinition machine = dumptruck();
    machine.name = "MachineDumptruck2";
    machine.motorSpeed1 = 45;
    machine.buttons.front().inputDirFlipX = false;  // a piston is mirrored with its rig
    return machine;
}

MachineDefinition roller() {
    return {.name = "MachineRoller",
            .motorSpeed1 = 35,
            .maxCarSpeed = CAREFUL_CAR_SPEED,
            .buttons = {raisingSlider(1)},
            .levelType = "test/roller"};
}

MachineDefinition forklift() {
    // Differs from swingingSlider() in its slot, -1 instead of -2, and in its reversed inputDir.
    MachineButtonInfo tilt{.layoutIndex = -1, .inputDir = -1, .rotation = 90, .sndName = "car_m_arm"};
    return {.name = "MachineForklift",
            .motorSpeed1 = 15,
            .motorSpeed2 = 170,
            .maxCarSpeed = CAREFUL_CAR_SPEED,
            .buttons = {std::move(tilt), liftingSlider(1)},
            .cameraOffset = CameraOffset{.x = -600, .y = -200},
            .levelType = "test/forklift"};
}

MachineDefinition stretchableForklift() {
    MachineDefinition machine = hoist("MachineStretchableForklift", Reach::Telescope, "test/forklift");
    // Drops the rope slider, which hoist() puts last, and so leaves the two pads for the boom and
    // the telescope. Adding a button at the end of hoist() would make this remove the wrong one.
    machine.buttons.pop_back();
    return machine;
}

MachineDefinition lift() {
    return {.name = "MachineLift",
            .motorSpeed1 = 150,
            .maxCarSpeed = CAREFUL_CAR_SPEED,
            .buttons = {liftingSlider(1)},
            .levelType = "test/lift"};
}

MachineDefinition rescue() {
    // The swinging slider has to stay last in this list, because back() below reverses that one.
    MachineDefinition machine{.name = "MachineRescue",
                              .motorSpeed1 = 20,
                              .maxCarSpeed = CAREFUL_CAR_SPEED,
                              .buttons = {raisingSlider(), swingingSlider()},
                              .cameraOffset = CameraOffset{.x = -600},
                              .levelType = "test/lift"};
    machine.buttons.back().inputDir = -1;  // its class runs the second motor backwards
    return machine;
}

/// A jointed arm whose third control works a pair of jaws.
MachineDefinition grab(std::string name, MachineButtonInfo jaws) {
    // The callers differ only in the name and the third control: the arm passes a slider, the
    // clamp a switch. The second motor keeps the default speed.
    return {.name = std::move(name),
            .motorSpeed1 = 20,
            .motorSpeed3 = 80,
            .maxCarSpeed = CAREFUL_CAR_SPEED,
            .buttons = {raisingSlider(), swingingSlider(), std::move(jaws)},
            .cameraOffset = CameraOffset{.x = -600, .y = -200},
            .levelType = "test/arm"};
}

// Shared by the arm and the complex arm, so that their jaws answer alike.
MachineButtonInfo jawSlider() {
    return {.buttonType = SecondSlider, .layoutIndex = 1, .inputDirFlipX = true, .sndName = "car_m_arm"};
}

MachineDefinition complexArm() {
    MachineDefinition machine = hoist("MachineComplexArm", Reach::Telescope, "test/arm");
    machine.motorSpeed2 = 120;  // of both the telescope and the jaws
    // As in crane(), the rope slider gives up slot 1 before the new control is appended, while
    // back() still means that slider. The finished list has four controls, the jaws last.
    machine.buttons.back().layoutIndex = 2;
    machine.buttons.push_back(jawSlider());
    return machine;
}

// No motor speed is named, so all three stay at the default of 25.
MachineDefinition concrete() {
    MachineButtonInfo pour{.buttonType = HoldSwitch, .layoutIndex = 1, .sndName = "car_m_concrete"};
    return {.name = "MachineConcrete",
            .maxCarSpeed = CAREFUL_CAR_SPEED,
            .buttons = {raisingSlider(), swingingSlider(), std::move(pour)},
            .cameraOffset = CameraOffset{.x = -700, .y = -200},
            .levelType = "test/concrete"};
}

}  // namespace

std::map<std::string, MachineDefinition> machinesList() {
    std::map<std::string, MachineDefinition> rows;
    // The key is the fixed prefix and the kind, so "crane" is stored under
    // "pasters-machine-white-crane". Storing through the index operator means that a kind added
    // twice would keep only its later row.
    const auto add = [&](const std::string& kind, MachineDefinition machine) {
        rows["pasters-machine-white-" + kind] = std::move(machine);
    };
    add("hammer", hammer(0));
    add("hammer2", hammer(90));
    add("hammer4", hammer(90));
    add("excavator", excavator());
    // Both excavator stickers get equal rows and so run the same class; only their keys differ.
    add("excavator2", excavator());
    add("crane", crane("MachineCrane", Reach::Telescope));
    add("complex_crane", crane("MachineComplexCrane", Reach::Jib));
    // The magnet is built as a crane, so it has the trigger switch and the crane levels as well.
    add("magnet", crane("MachineComplexMagnet", Reach::Jib));
    add("breaker", breaker("MachineBreaker", Reach::Telescope));
    add("complex_breaker", breaker("MachineComplexBreaker", Reach::Jib));
    add("drill", drill());
    add("dumptruck", dumptruck());
    add("dumptruck2", dumptruck2());
    add("roller", roller());
    add("forklift", forklift());
    add("stretchable_forklift", stretchableForklift());
    add("lift", lift());
    add("rescue", rescue());
    add("arm", grab("MachineArm", jawSlider()));
    // Unlike the jaw slider, this switch names no sound.
    add("clamp", grab("MachineClamp", {.buttonType = ToggleSwitch, .layoutIndex = 1, .inputDirFlipX = true}));
    add("complex_arm", complexArm());
    add("concrete", concrete());
    return rows;
}

}  // namespace dz
