/*
 * Opens and closes a modal panel with tweens while a touch sheet covers the whole group. Both ways
 * of opening meet in `open`, which tweens the panel from the transforms to where it stands;
 * `onClose` tweens it to the stored transforms. The sheet goes up before each animation and is
 * switched off when an opening completes or by `resetTransforms`, not after a close. `extend` must
 * run first, since it supplies the panel and the transition manager.
 */
#include "ui/popups/popup_group.h"

#include "config/layout.h"
#include "foundation/display/full_screen.h"
#include "foundation/time/transition_manager.h"
#include "foundation/touch/blockers.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Millis DIM_TIME = 250ms;
constexpr Millis CLOSE_TIME = 250ms;
constexpr Millis FADE_OUT_TIME = 220ms;

void block(DisplayObject& sheet) {
    sheet.onTouch(TOUCH_BLOCKER);
    addTapBlocker(sheet);
}

}  // namespace

DisplayObject& PopupGroup::addDimmer(Color color) {
    auto& dimmer = addScreenSheet(*this, color);
    block(dimmer);
    return dimmer;
}

void PopupGroup::extend(TransitionManager& transMgr, DisplayObject& panel, Callback onPopupComplete) {
    transMgr_ = &transMgr;
    panel_ = panel;
    onPopupComplete_ = std::move(onPopupComplete);
    // The whole struct is replaced, so `scale` falls back to 0.01; set other transforms after this
    // call.
    transforms = {.position = panel.position(), .initScale = panel.scaleXY()};
}

void PopupGroup::popup(const PopupOpening& opening) {
    if (opening.x && opening.y && opening.scale) {
        transforms.position = {*opening.x, *opening.y};
        transforms.scale = {*opening.scale, *opening.scale};
    }
    open(opening,
         {.xScale = opening.scale.value_or(transforms.scale.x),
          .yScale = opening.scale.value_or(transforms.scale.y),
          .alpha = 0,
          .transition = opening.curve.value_or(easing::linear)},
         DIM_TIME);
}

void PopupGroup::popupFrom(Vec2 point, Callback onDone) {
    // Giving the default scale of 0.01 completes the set of three, so `popup` stores the point and
    // the panel closes to it later.
    popup({.x = point.x, .y = point.y, .scale = Transforms().scale.x, .onDone = std::move(onDone)});
}

void PopupGroup::moveIn(const PopupOpening& opening) {
    open(opening, {.transition = opening.curve.value_or(easing::outElastic)}, opening.time);
}

void PopupGroup::open(const PopupOpening& opening, TweenOptions start, Millis dimTime) {
    require(panel_, "a popup needs its panel before it opens");
    stopReceiveTouchEvent(true);
    start.time = opening.time;
    start.x = opening.x.value_or(transforms.position.x);
    start.y = opening.y.value_or(transforms.position.y);
    // The values above are the start and the panel's present state is the end, so the panel must
    // already have its open position, scale and alpha.
    start.mode = TweenMode::From;
    // `onDone` is copied because `opening` is only borrowed. Touches come back before the
    // callbacks run, so a callback that closes the popup at once can block them again.
    start.onComplete = [this, onDone = opening.onDone] {
        stopReceiveTouchEvent(false);
        if (onPopupComplete_) onPopupComplete_();
        if (onDone) onDone();
    };
    opening_ = transMgr_->add(*panel_, std::move(start));
    dimming_ = transMgr_->add(child(0), {.time = dimTime, .alpha = 0, .mode = TweenMode::From});
}

void PopupGroup::onClose(Callback onDone, Easing curve) {
    require(panel_, "a popup needs its panel before it closes");
    // An opening that ran on would let touches through again.
    opening_.cancel();
    dimming_.cancel();
    stopReceiveTouchEvent(true);
    transMgr_->add(*panel_, {.time = CLOSE_TIME,
                             .x = transforms.position.x,
                             .y = transforms.position.y,
                             .xScale = transforms.scale.x,
                             .yScale = transforms.scale.y,
                             .transition = curve,
                             .onComplete = std::move(onDone)});
    // At 220 ms the fade ends before the 250 ms shrink, so the panel is already invisible when
    // `onDone` runs.
    transMgr_->add(*panel_, {.time = FADE_OUT_TIME, .alpha = 0, .transition = easing::inCirc});
    transMgr_->add(child(0), {.time = FADE_OUT_TIME, .alpha = 0});
}

void PopupGroup::resetTransforms() {
    stopReceiveTouchEvent(false);
    panel_->setScaleXY(transforms.initScale);
    panel_->setAlpha(1);
    child(0).setAlpha(1);
}

void PopupGroup::stopReceiveTouchEvent(bool stop) {
    // The blocker is made on first use and then kept; switching it off before that does nothing.
    if (stop && !topBlocker_) {
        topBlocker_ = ui::addTouchArea(*this, layout().size(), layout().center());
        block(*topBlocker_);
    }
    if (!topBlocker_) return;
    topBlocker_->setHitTestable(stop);
    // Children added since the last time would otherwise lie above it and take touches.
    if (stop) topBlocker_->toFront();
}

}  // namespace dz
