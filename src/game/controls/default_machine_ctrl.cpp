/*
 * Builds the controls of one pad from a list of buttons and lays them along the bottom of the
 * screen. For each button the constructor picks a control by type, puts it in its slot, applies
 * the button's offset and pulls it inside the usable area. The sides of the finished controls then
 * tell `createTouchRegion` how far in from each screen edge to block touches. Trigger switches
 * also listen to `triggerState_`, through which `setTriggerState` reaches them.
 */
#include "game/controls/default_machine_ctrl.h"

#include "config/layout.h"
#include "config/platform.h"
#include "foundation/touch/blockers.h"
#include "game/controls/pad_controls.h"
#include "graphics/image.h"
#include "level/context/level_context.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr double CELL_HEIGHT = 250;
constexpr double CELL_GAP = 100;
constexpr double TABLET_CELL_WIDTH = 200;
constexpr double PHONE_CELL_WIDTH = 300;
constexpr double MARGIN = 150;
constexpr double ARROW_DISTANCE = 90;

constexpr double BLOCKER_HEIGHT = 600;
constexpr double BLOCKER_REACH = 200;
constexpr double LEAST_BLOCKED_WIDTH = 2;

double cellWidth() {
    return pf().isPhone() ? PHONE_CELL_WIDTH : TABLET_CELL_WIDTH;
}

/// How a control sits in its slot: flush with the inner side of the cell.
struct Footprint {
    double width = cellWidth();
    double cell = cellWidth();
    double leftMargin = 0;
};

template <class Control>
Control& putInSlot(Control& control, const PadButton& button, Footprint footprint = {}) {
    const Layout& screen = layout();
    const int index = button.info.layoutIndex;
    // Negative indices count from the left edge and positive ones from the right. On a tablet a
    // control 200 wide has inset 100 and step 300, so without a left margin index -1 is centred at
    // L + 100, -2 at L + 400, 1 at R - 250 and 2 at R - 550. The drive pad, 160 wide, has inset
    // 120 and ends at L + 200, the inner side of its cell.
    const double inset = footprint.cell - footprint.width / 2;
    const double step = footprint.cell + CELL_GAP;
    const double x = index < 0 ? screen.L + footprint.leftMargin + inset - (index + 1) * step
                               : screen.R - MARGIN - inset - (index - 1) * step;
    control.setPosition({x, screen.B - MARGIN - CELL_HEIGHT / 2});
    return control;
}

double widthOf(std::string_view picture) {
    return images().requireImageInfo(controlPicture(picture)).x;
}

std::string knobPictureFor(int inputIndex) {
    constexpr std::array KNOBS{"dot-red", "dot-blue", "dot-yellow", "dot-green"};
    // Input 1 gives the red knob and 4 the green one. 5 and above take the plain dot, and so does
    // 0, because -1 wraps to a huge unsigned number.
    const auto slot = static_cast<size_t>(inputIndex - 1);
    return controlPicture(slot < KNOBS.size() ? KNOBS[slot] : "dot");
}

constexpr Footprint DRIVE_PAD{.width = TwoWayPad::EXTENT.x, .cell = TABLET_CELL_WIDTH};

/// Brings the control, with its touch areas and pressed looks, into the usable area and out of its corners.
void keepInside(Group& control) {
    control.translate(layout().parentMoveToFit(control));
}

}  // namespace

DefaultMachineCtrl::DefaultMachineCtrl(LevelContext& ctx, const std::vector<PadButton>& buttons) : ctx_(ctx) {
    double leftEdge = layout().L;
    double rightEdge = layout().R;
    for (const PadButton& button : buttons) {
        Group& control = createControl(button);
        control.translate(button.info.layoutOffset.value_or(Vec2{}));
        keepInside(control);
        // Measured after the offset and the fit, so the edges follow where the control really
        // stands.
        const Rect box = *control.boundsThrough(control.transform());
        if (button.info.layoutIndex < 0) {
            // The left edge moves right to the furthest control. With no control on the left it
            // stays at L, and no blocker is made there.
            leftEdge = std::max(leftEdge, box.xMax);
        } else {
            rightEdge = std::min(rightEdge, box.xMin);
        }
    }
    createTouchRegion(leftEdge, rightEdge);
}

Group& DefaultMachineCtrl::createControl(const PadButton& button) {
    switch (button.info.buttonType) {
        case MachineButtonType::DrivePad: return createDriveButton(button);
        case MachineButtonType::Slider:
        case MachineButtonType::SecondSlider:
            return createButton1(button, knobPictureFor(button.info.inputIndex.value_or(1)));
        case MachineButtonType::HoldSwitch: return createButton3(button);
        case MachineButtonType::TriggerSwitch: return createButton4(button);
        case MachineButtonType::ToggleSwitch: return createButton5(button);
    }
    // Each case above returns, so this is reached by a value outside them alone.
    fail("unknown button type");
}

Group& DefaultMachineCtrl::createDriveButton(const PadButton& button) {
    const TwoWayPad::Half go{"pad_go", "go-off", "go-on", 1}, back{"pad_back", "back-off", "back-on", -1};
    return putInSlot(add<TwoWayPad>(button, go, back, pf().isPhone() ? 138 : 110), button, DRIVE_PAD);
}

Group& DefaultMachineCtrl::createButton0(const PadButton& button) {
    const TwoWayPad::Half go{"pad_go", "go", "", 1}, back{"pad_back", "back", "", -1};
    return putInSlot(add<TwoWayPad>(button, go, back, pf().isPhone() ? 128 : 100), button, DRIVE_PAD);
}

Group& DefaultMachineCtrl::createButton1(const PadButton& button, const std::string& knobPicture) {
    return putInSlot(add<PadSlider>(button, *ctx_, knobPicture), button);
}

Group& DefaultMachineCtrl::createButton2(const PadButton& button) {
    const TwoWayPad::Half up{"pad_up", "pad2_up", "", -1}, down{"pad_down", "pad2_down", "", 1};
    auto& pad = add<TwoWayPad>(button, up, down, ARROW_DISTANCE);
    images().newImageRect(pad, controlPicture("pad2")).toBack();
    return putInSlot(pad, button);
}

Group& DefaultMachineCtrl::createButton3(const PadButton& button) {
    return putInSlot(add<HoldSwitch>(button), button, {.width = widthOf("switch-off-2"), .leftMargin = MARGIN});
}

Group& DefaultMachineCtrl::createButton4(const PadButton& button) {
    auto& control = putInSlot(add<TwoStateSwitch>(button), button, {.width = widthOf("switch-off")});
    // Off and dimmed until `setTriggerState` reports something available.
    control.setAvailable(false);
    triggerState_.connect(control, [&control](bool available) { control.setAvailable(available); });
    return control;
}

Group& DefaultMachineCtrl::createButton5(const PadButton& button) {
    // The clicks are blanked in a copy, because `TwoStateSwitch::flip` plays the name for the new
    // state unless it is empty.
    PadButton silent = button;
    silent.info.sndName1 = silent.info.sndName2 = {};
    return putInSlot(add<TwoStateSwitch>(silent), button, {.width = widthOf("switch-off")});
}

void DefaultMachineCtrl::createTouchRegion(double leftEdge, double rightEdge) {
    const Layout& screen = layout();
    // With 300 taken at the right edge the area is 500 wide and centred at R - 250, so it reaches
    // 200 past the innermost control.
    const auto block = [&](double fromX, double inwards, double taken) {
        if (taken <= LEAST_BLOCKED_WIDTH) return;
        const double width = taken + BLOCKER_REACH;
        auto& blocker = ui::addTouchArea(*this, {width, BLOCKER_HEIGHT},
                                         {fromX + inwards * width / 2, screen.B - BLOCKER_HEIGHT / 2});
        blocker.onTouch(TOUCH_BLOCKER);
        // Behind the controls, or it would take the touches meant for them.
        blocker.toBack();
    };
    block(screen.R, -1, screen.R - rightEdge);
    block(screen.L, 1, leftEdge - screen.L);
}

}  // namespace dz
