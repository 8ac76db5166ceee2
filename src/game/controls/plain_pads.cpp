/*
 * Builds pads from plain shapes: each knob clamps its drag, scales it and hands it to a motor
 * handler, and letting go moves it back to the middle and so reports zero. The stick rounds its
 * values, while the sliders pass theirs on as they are.
 */
#include "game/controls/plain_pads.h"

#include <cmath>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/outline_shapes.h"
#include "ui/controls/draggable.h"

namespace dz {
namespace {

constexpr double KNOB_RADIUS = 90;
constexpr double TRAVEL = 110;
constexpr double CORNER_INSET = 300;
constexpr double SLIDER_SPACING = 300;
constexpr Color WELL = Color::grey(0.2, 0.4);

/// A knob that moves up to `travel` each way, and reports -1..1 on both axes.
void addKnob(Group& pad, double x, Vec2 travel, std::function<void(Vec2)> report) {
    auto& well = pad.add<Group>();
    well.setPosition({x, layout().B - CORNER_INSET});
    // Room for the knob at full travel: 400 by 400 for the stick, 180 by 400 for a slider.
    well.add<RoundedRectShape>((travel + Vec2{KNOB_RADIUS, KNOB_RADIUS}) * 2, KNOB_RADIUS).setFillColor(WELL);
    auto& knob = well.add<CircleShape>(KNOB_RADIUS);
    // The drag callbacks outlive this call, so the travel and the report are captured by value.
    const auto moveTo = [&knob, travel, report](Vec2 point) {
        knob.setPosition({std::clamp(point.x, -travel.x, travel.x), std::clamp(point.y, -travel.y, travel.y)});
        // Divided by the constant, not by `travel`, whose x is 0 for a slider.
        report(knob.position() / TRAVEL);
    };
    const auto drag = [&knob, moveTo](const DragEvent& event) { moveTo(knob.position() + event.delta); };
    const auto drop = [moveTo](const DragEvent&) { moveTo({}); };
    component::add<Draggable>(knob, {.autoMove = false, .onMoved = drag, .onEnded = drop, .onCancelled = drop});
}

void addSlider(Group& pad, double x, MotorPairHandler handler, bool isSecond = false) {
    addKnob(pad, x, {0, TRAVEL}, [handler, isSecond](Vec2 value) {
        if (handler) isSecond ? handler({}, value.y) : handler(value.y, {});
    });
}

}  // namespace

Group& addStickPad(Group& parent, MotorPairHandler onMove, MotorPairHandler onControl) {
    auto& pad = parent.add<Group>();
    addKnob(pad, layout().L + CORNER_INSET, {TRAVEL, TRAVEL}, [onMove](Vec2 value) {
        // 60 of 110 rounds to 1 and 50 to 0, so each axis gives -1, 0 or 1.
        if (onMove) onMove(std::round(value.x), std::round(value.y));
    });
    addSlider(pad, layout().R - CORNER_INSET, std::move(onControl));
    return pad;
}

Group& addSliderPad(Group& parent, MotorPairHandler onMove, MotorPairHandler onControl) {
    auto& pad = parent.add<Group>();
    addSlider(pad, layout().L + CORNER_INSET, onMove);
    addSlider(pad, layout().L + CORNER_INSET + SLIDER_SPACING, onMove, true);
    addSlider(pad, layout().R - CORNER_INSET, std::move(onControl));
    return pad;
}

}  // namespace dz
