/*
 * Slides an object out of sight and back in when it is touched. One version toggles by touch
 * alone; the other also counts ticks while the object is in and sends it out when the count passes
 * `hideTime`. That count is shared with an optional touch area over the whole screen, which resets
 * it or uses it up.
 */
#include "ui/buttons/hide_button.h"

#include "config/layout.h"
#include "foundation/time/entrances.h"
#include "foundation/time/timer_manager.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Millis TICK = 16ms;
constexpr double COUNT_PER_TICK = 20;

bool bringIn(DisplayObject& object, const HideOptions& options) {
    const bool hasMoved = objectTransIn(
        object,
        {.time = options.time, .x = options.xAppear, .y = options.yAppear, .onComplete = options.onAppearComplete});
    // `onAppear` depends on the result, whereas `onHide` is called on every `sendOut`, including
    // the immediate one at set-up.
    if (hasMoved && options.onAppear) options.onAppear();
    return hasMoved;
}

void sendOut(DisplayObject& object, const HideOptions& options, Millis time) {
    objectTransOut(object,
                   {.time = time, .x = options.xHide, .y = options.yHide, .onComplete = options.onHideComplete});
    if (options.onHide) options.onHide();
}

}  // namespace

AutoHideButton::AutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options)
    : object_(object), timerMgr_(timerMgr), options_(std::move(options)) {
    sendOut(object, options_, 0ms);
    object.touchSignal().connect(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) appear();
        return event.phase == TouchPhase::Began;
    });
    // The touch area belongs to the stage, so it would stay behind when the object goes unless it
    // were removed here.
    object.finalizeSignal().connect(*this, [this] {
        if (agent_) agent_->removeSelf();
    });
    if (options_.touchHide) setTouchHide();
}

void AutoHideButton::appear() {
    // A countdown that is already running is left alone, so there is one timer at a time.
    if (!bringIn(object_, options_) || countdown_.isActive()) return;
    timeOutCount_ = 0;
    countdown_ = timerMgr_.setInterval(*this, TICK, [this](const TimerEvent&) { tick(); });
}

void AutoHideButton::tick() {
    timeOutCount_ += COUNT_PER_TICK;
    // The count grows by 20 per tick of 16 ms, so it is not a time in milliseconds. With
    // `hideTime` at 1000, tick 50 reaches the limit and tick 51 passes it, after about 816 ms.
    if (timeOutCount_ <= options_.hideTime) return;
    // Cancelled first, so that the next `appear` finds no active timer and starts a new one.
    countdown_.cancel();
    sendOut(object_, options_, options_.time);
}

void AutoHideButton::setTouchHide() {
    // A second call would otherwise stack another area on the stage.
    if (agent_) return;
    agent_ = ui::addTouchArea(stage(), layout().size(), layout().center());
    agent_->touchSignal().connect(*this, [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return false;
        // A touch on the object starts the count again. One elsewhere sets it to the limit, so the
        // next tick hides the object.
        timeOutCount_ = object_.contentBounds().contains(event.position) ? 0 : options_.hideTime;
        return false;
    });
}

void ui::newHideButton(DisplayObject& object, const HideOptions& options) {
    sendOut(object, options, 0ms);
    object.onTouch([&object, options](const TouchEvent& event) {
        // When `bringIn` reports no move, the touch sends the object out instead, which makes it a
        // toggle.
        if (event.phase == TouchPhase::Began && !bringIn(object, options)) sendOut(object, options, options.time);
        return false;
    });
}

AutoHideButton& ui::newAutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options) {
    return object.attach<AutoHideButton>(object, timerMgr, std::move(options));
}

}  // namespace dz
