/*
 * Builds the controls that a pad is made of and turns touches into reports through
 * `button_.report`. The held controls, that is the two-way pad, the slider and the hold switch,
 * report 0 when let go, while the two-state switch keeps its state between presses. The slider and
 * the hold switch also loop a sound, which `PadControl` remembers having started so that release
 * or removal can stop it.
 */
#include "game/controls/pad_controls.h"

#include <cmath>

#include "config/asset_paths.h"
#include "config/platform.h"
#include "graphics/image.h"
#include "level/context/level_context.h"
#include "shell/sound/sound_loader.h"
#include "ui/buttons/push_button.h"
#include "ui/components/button.h"
#include "ui/controls/draggable.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr double HIT_AREA_OUTSET = 15;
constexpr double PRESSED_DROP = 20;
constexpr Millis GLIDE_TIME = 50ms;
constexpr double UNAVAILABLE_ALPHA = 0.5;

Vec2 hitArea() {
    return pf().isPhone() ? Vec2{250, 250} : Vec2{200, 200};
}

}  // namespace

std::string controlPicture(std::string_view name) {
    return image("/scene/game/controller/").append(name).append(".png");
}

void PadControl::loopSound() {
    if (button_.info.sndName.empty()) return;
    isSounding_ = true;
    soundLoader().playIfNotPlaying(button_.info.sndName, {.loops = LOOP_FOREVER});
}

void PadControl::stopSound() {
    // The sound is stopped by name, so the flag keeps a control that never started it from cutting
    // it off.
    if (std::exchange(isSounding_, false)) soundLoader().stop(button_.info.sndName);
}

void PadControl::onRemove() {
    stopSound();
}

TwoWayPad::TwoWayPad(PadButton button, const Half& upper, const Half& lower, double distance)
    : PadControl(std::move(button)) {
    add<RectShape>(EXTENT).setVisible(false);
    // The halves' pictures meet at most, so that neither takes touches from the other.
    const auto halfHeight = [](const Half& half) {
        return images().requireImageInfo(controlPicture(half.normal)).y / 2;
    };
    // Both halves use the largest figure: a distance of 110 with pictures 200 and 260 high gives
    // 130.
    distance = std::max({distance, halfHeight(upper), halfHeight(lower)});
    addHalf(upper, -distance);
    addHalf(lower, distance);
    setRotation(button_.info.rotation);
}

void TwoWayPad::addHalf(const Half& half, double y) {
    auto& group = add<Group>();
    group.setName(half.name);
    group.setY(y);
    ui::addTouchArea(group, hitArea(), {0, std::copysign(HIT_AREA_OUTSET, y)});
    DisplayObject* pressed = nullptr;
    if (!half.pressed.empty()) {
        pressed = &images().newImageRect(group, controlPicture(half.pressed));
        pressed->setY(PRESSED_DROP);
        pressed->setVisible(false);
    }
    auto& normal = images().newImageRect(group, controlPicture(half.normal));

    // `value` is copied because `half` may not outlive the constructor, whereas `normal` belongs
    // to the group.
    const auto holding = [this, pressed, &normal, value = half.value](bool isHeld) -> TouchCallback {
        return [=, this, &normal](const TouchEvent&) {
            if (pressed) {
                pressed->setVisible(isHeld);
                normal.setVisible(!isHeld);
            }
            button_.report(isHeld ? value : 0);
        };
    };
    // Release, `ensure` and cancel share one callback, so a press that is broken off also ends in
    // a report of 0.
    const TouchCallback letGo = holding(false);
    component::add<Button>(group, {.onPress = holding(true), .onRelease = letGo, .ensure = letGo, .onCancel = letGo});
}

PadSlider::PadSlider(PadButton button, LevelContext& ctx, const std::string& knobPicture)
    : PadControl(std::move(button)), ctx_(ctx) {
    const auto& track = images().newImageRect(*this, controlPicture("pad1"));
    knob_ = add<Group>();
    knob_->setName(fmt::format("knob{}", button_.info.inputIndex.value_or(1)));
    ui::addTouchArea(*knob_, hitArea());
    auto& picture = images().newImageRect(*knob_, knobPicture);
    // A track 300 high and a knob 100 high give 100 each way. The track must be the taller, since
    // `slideBy` clamps to this range and divides by it.
    travel_ = (track.height() - picture.height()) / 2;
    setRotation(button_.info.rotation);
    // Undoes the slider's own turn, so that the knob's picture stays upright.
    picture.setRotation(-rotation());

    const auto grab = [this](const DragEvent&) {
        // A glide still running would go on pulling the knob away from the finger.
        glide_.cancel();
        slideBy(0);
    };
    const auto drag = [this](const DragEvent& event) {
        loopSound();
        slideBy(event.delta.y);
    };
    const auto drop = [this](const DragEvent&) { letGo(); };
    component::add<Draggable>(
        *knob_, {.autoMove = false, .onBegan = grab, .onMoved = drag, .onEnded = drop, .onCancelled = drop});
}

void PadSlider::slideBy(double step) {
    // With travel 100, a knob at 80 dragged by 50 stops at 100 and reports 1.
    knob_->setY(std::clamp(knob_->y() + step, -travel_, travel_));
    button_.report(knob_->y() / travel_);
}

void PadSlider::letGo() {
    if (ctx_) glide_ = ctx_->transMgr.add(*knob_, {.time = GLIDE_TIME, .y = 0});
    // The 0 goes out at once, without waiting for the glide. If the context is gone the knob stays
    // put, but the stop is still reported.
    button_.report(0);
    stopSound();
}

HoldSwitch::HoldSwitch(PadButton button) : PadControl(std::move(button)) {
    const auto press = [this](const TouchEvent&) {
        button_.report(1);
        loopSound();
    };
    const auto letGo = [this](const TouchEvent&) {
        button_.report(0);
        stopSound();
    };
    ui::newPushButton(*this, controlPicture("switch-off7"), controlPicture("switch-on7"), {press, letGo, letGo, letGo});
    setName("hold_switch");
    setRotation(button_.info.rotation);
}

TwoStateSwitch::TwoStateSwitch(PadButton button)
    : PadControl(std::move(button)),
      offPicture_(images().newImageRect(*this, controlPicture("switch-off"))),
      onPicture_(images().newImageRect(*this, controlPicture("switch-on"))) {
    setName("toggle_switch");
    setOn(false);
    component::add<Button>(*this, {.onPress = [this](const TouchEvent&) { flip(); }, .overScale = 1});
}

void TwoStateSwitch::setAvailable(bool available) {
    setAlpha(available ? 1 : UNAVAILABLE_ALPHA);
    if (available) return component::enable<Button>(*this);
    component::disable<Button>(*this);
    setOn(false);
}

void TwoStateSwitch::flip() {
    setOn(!isOn_);
    // Read after the flip: `sndName1` is for going on, `sndName2` for going off.
    const std::string& click = isOn_ ? button_.info.sndName1 : button_.info.sndName2;
    button_.report(isOn_ ? 1 : 0);
    if (!click.empty()) soundLoader().play(click);
}

void TwoStateSwitch::setOn(bool isOn) {
    isOn_ = isOn;
    offPicture_->setVisible(!isOn);
    onPicture_->setVisible(isOn);
}

}  // namespace dz
