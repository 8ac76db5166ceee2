/*
 * Checks the on-screen driving controls by pressing them where they are drawn and reading what
 * comes out. Pedals set power and direction on the vehicle in the root context, while machine
 * buttons report numbered values to that vehicle or to a callback given with the pad. The fixture
 * therefore puts physics, sounds and a vehicle in place before a test builds its controller. The
 * later tests cover swapping pads and which touches a pad keeps from the level.
 */
#include "game/controls/controller.h"

#include "config/layout.h"
#include "engine/physics/physics.h"
#include "level/context/root_context.h"
#include "level/host/game_sound_manager.h"
#include "shell/sound/sound_loader.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"
#include "support/level/fake_host.h"

namespace dz {
namespace {

using enum MachineButtonType;

class ControllerTest : public EngineTest {
protected:
    ControllerTest() {
        soundLoader().dynamicLoadSounds("car");
        root.sndMgr = std::make_shared<GameSoundManager>();
        // Member initialisers run before this body, so the vehicle is already on the stage when
        // the context takes it.
        root.car = car;
    }

    Controller& make(std::vector<MachineButtonInfo> buttons = {}, bool flipX = false) {
        return stage().add<Controller>(
            root, ControllerOptions{.flipX = flipX, .buttonsInfo = {.bindMachine = machine, .buttons = buttons}});
    }
    // Gives the origin of the named picture in screen coordinates, so the result serves both as a
    // place to press and as a value to compare with the layout.
    static Vec2 at(std::string_view name) { return shown(name).localToContent(); }
    /// The last value reported in a slot, counted from 1.
    std::optional<double> reported(int slot) const {
        // Empty has two meanings here: nothing was reported yet, or the last report left this slot
        // out. Slots start at 1, so 0 must not be passed.
        return car.inputs.empty() ? std::nullopt : car.inputs.back()[slot - 1];
    }

    // Negative layout indexes are placed from the left edge and positive ones from the right. No
    // input index is given, so the slots follow the list: the two knobs report in 1 and 2, the
    // switch in 3.
    const std::vector<MachineButtonInfo> hammer{
        {.layoutIndex = -1, .inputDirFlipX = true, .sndName = "car_m_arm"},
        {.layoutIndex = -2, .rotation = 90},
        {.buttonType = HoldSwitch, .layoutIndex = 1, .sndName = "car_m_hammer"}};
    RootContext root;
    Owner machine;
    // The comma expression starts physics before the vehicle is added. It stands at x -5000, far
    // from the controls under test.
    FakeVehicle& car = (physics().start(), stage().add<FakeVehicle>(Vec2{-5000, 0}));
};

TEST_F(ControllerTest, MachineButtonsMakeRoomForTheDrivePad) {
    make(hammer);
    const Layout& screen = layout();
    const double y = screen.B - 275;
    // The pedals' pictures, 252 high, meet in the middle.
    EXPECT_THAT(at("pad_go"), IsNear(Vec2{screen.L + 120, y - 126}));
    EXPECT_THAT(at("knob1"), IsNear(Vec2{screen.L + 530, y}));
    EXPECT_THAT(at("knob2"), IsNear(Vec2{screen.L + 830, y}));
    // The switch's left edge lies 350 from the right of the screen, and half its width leads on to
    // its middle.
    EXPECT_THAT(at("hold_switch"), IsNear(Vec2{screen.R - 350 + shown("hold_switch").width() / 2, y}));
}

TEST_F(ControllerTest, DrivePadDrivesWhicheverVehicleIsCurrent) {
    make();
    press(at("pad_go"));
    EXPECT_TRUE(car.power);
    EXPECT_EQ(car.direction, 1);
    moveTo(layout().center());
    lift();
    EXPECT_FALSE(car.power) << "a finger that slides off must not leave the vehicle driving";

    auto& other = stage().add<FakeVehicle>(Vec2{-7000, 0});
    // Starting from 1 makes sure that the -1 below can only come from the pedal.
    other.direction = 1;
    // The vehicle is swapped after the controller was built, so the controller must look it up in
    // the context at each press and not keep the first one.
    root.car = other;
    press(at("pad_back"));
    EXPECT_TRUE(other.power);
    EXPECT_EQ(other.direction, -1);
    EXPECT_FALSE(car.power);
}

TEST_F(ControllerTest, SlidersReportAlongTheirTrackAndSpringBack) {
    make(hammer, true);
    const Vec2 rest = at("knob1");
    press(rest);
    EXPECT_EQ(reported(1), 0);
    EXPECT_FALSE(soundLoader().isPlaying("car_m_arm"));
    // The pull of 900 still reports no more than a full 1. The 300 sideways is dropped, because an
    // unrotated knob slides only up and down.
    moveTo(rest + Vec2{300, -900}, 100ms);
    EXPECT_EQ(reported(1), 1) << "up is -1, reversed on a flipped vehicle";
    EXPECT_EQ(at("knob1").x, rest.x);
    EXPECT_TRUE(soundLoader().isPlaying("car_m_arm"));
    lift();
    EXPECT_EQ(reported(1), 0);
    // The value is back at 0 with the lift itself, while the knob's picture and the sound are
    // given 100 ms to follow.
    wait(100ms);
    EXPECT_THAT(at("knob1"), IsNear(rest));
    EXPECT_FALSE(soundLoader().isPlaying("car_m_arm"));

    press(at("knob2"));
    // This knob is turned by 90 degrees, so its track runs sideways and a pull to the left moves
    // it.
    moveTo(at("knob2") - Vec2{400, 0}, 100ms);
    EXPECT_EQ(reported(2), 1);
    // A report carries a value only for the slot that was moved, so slot 1 is now empty and not 0.
    EXPECT_FALSE(reported(1));
}

TEST_F(ControllerTest, HeldSoundEndsWithTheController) {
    Controller& controller = make(hammer);
    press(at("hold_switch"));
    EXPECT_EQ(reported(3), 1);
    EXPECT_TRUE(soundLoader().isPlaying("car_m_hammer"));
    // The finger is still down, so the sound has to be ended by the removal and not by a lift.
    controller.clearSelf();
    step(2);
    EXPECT_FALSE(soundLoader().isPlaying("car_m_hammer"));
}

TEST_F(ControllerTest, TriggerSwitchWorksOnlyWithCargoInReach) {
    // The explicit input index wins over the place in the list: this only button reports in slot
    // 4.
    Controller& controller = make({{.buttonType = TriggerSwitch, .inputIndex = 4}});
    const Vec2 button = at("toggle_switch");
    tap(button);
    EXPECT_TRUE(car.inputs.empty());

    controller.updateTriggerButtonState(machine, true);
    tap(button);
    EXPECT_EQ(reported(4), 1);
    controller.updateTriggerButtonState(machine, false);
    EXPECT_EQ(car.inputs.size(), 1) << "it goes off without a report";
    controller.updateTriggerButtonState(machine, true);
    // Losing the cargo also reset the switch, so this tap turns it on again. Had it stayed on, the
    // tap would report 0.
    tap(button);
    EXPECT_EQ(reported(4), 1);
    tap(button);
    EXPECT_EQ(reported(4), 0);
}

TEST_F(ControllerTest, KeepsOnePadForEachMachine) {
    Controller& controller = make(hammer);
    Owner crane;
    int heard = 0;
    // This pad brings its own onInput, so its presses go there and the vehicle's list of inputs
    // stays empty.
    const MachineButtonsInfo cranePad{.bindMachine = crane,
                                      .noLeftRightButtons = true,
                                      .buttons = {{.buttonType = ToggleSwitch}},
                                      .onInput = [&](const MachineInput&) { ++heard; }};
    controller.hide();
    controller.updateCtrl(DEFAULT_CTRL_TYPE, cranePad, false);
    EXPECT_FALSE(findShown("pad_go"));
    tap(at("toggle_switch"));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(car.inputs.empty());

    controller.updateCtrl(DEFAULT_CTRL_TYPE, {.bindMachine = machine, .clearPrev = true}, false);
    EXPECT_TRUE(findShown("knob1")) << "a known pad is taken as it was built";
    EXPECT_EQ(controller.numChildren(), 2);
    controller.updateCtrl(DEFAULT_CTRL_TYPE, {.clearPrev = true}, false);
    // The count stays at 2 while the knobs give way to the plain drive pad, so pads that were
    // cleared do not pile up.
    EXPECT_EQ(controller.numChildren(), 2);
    EXPECT_FALSE(findShown("knob1"));
    EXPECT_TRUE(findShown("pad_go"));
}

TEST_F(ControllerTest, NearMissesDoNotReachTheLevel) {
    make();
    int reached = 0;
    // Adding the comparison counts only began events, so a tap that gets through counts once and
    // not twice.
    touches().onTouch.connect(owner,
                              [&](const TouchEvent& event) { return reached += event.phase == TouchPhase::Began; });
    // This is 250 beside the pedal: it presses nothing, yet the pad keeps it from the level.
    tap(at("pad_go") + Vec2{250, 0});
    EXPECT_EQ(reached, 0);
    tap({layout().R - 100, layout().B - 100});
    EXPECT_EQ(reached, 1);
}

TEST_F(ControllerTest, PlainPadsTakeTurns) {
    std::optional<double> first, second;
    auto& controller = stage().add<Controller>(root, ControllerOptions{.onMachineMove = [&](auto move1, auto move2) {
                                                   first = move1;
                                                   second = move2;
                                               }});
    controller.hide();
    controller.initMachineController1();
    controller.initMachineController2();
    // Both pads have their knob at this spot, so the same gesture works whichever of them is
    // current.
    const Vec2 knob{layout().L + 300, layout().B - 300};
    const auto pushDownRight = [&] {
        press(knob);
        moveTo(knob + Vec2{200, 200});
    };
    pushDownRight();
    EXPECT_EQ(first, 1);
    // The pad that is not in use reports no value at all, which is different from 0.
    EXPECT_FALSE(second);
    lift();
    controller.swtichCtrl();
    pushDownRight();
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace dz
