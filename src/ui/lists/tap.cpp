/*
 * Follows a tap by polling a map of touches that all taps share, instead of holding the finger. A
 * landing adds a `Waiting` entry and starts a timer, whoever sees the touch end removes or marks
 * the entry through `endTapTouch`, and the next check emits the outcome.
 */
#include "ui/lists/tap.h"

#include "engine/engine.h"

namespace dz {
namespace {

constexpr Millis CHECK_INTERVAL = 10ms;

struct TapTouches {
    std::map<TouchId, ui::TapState> states;
};

}  // namespace

Tap::Tap(DisplayObject& target, Options options) : Component(target), region_(options.region) {
    onTapBegan.connect(*this, std::move(options.onTapBegan));
    onTapEnded.connect(*this, std::move(options.onTapEnded));
    onTapCancelled.connect(*this, std::move(options.onTapCancelled));
}

void Tap::enable() {
    listener_ = target().touchSignal().connect([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) begin(event.id);
        if (event.isOver()) ui::endTapTouch(event);
        return false;
    });
}

void Tap::begin(TouchId id) {
    ui::eidDictionary()[id] = ui::TapState::Waiting;
    timers().every(*this, CHECK_INTERVAL, [this, id, origin = target().localToContent()](const TimerEvent& tick) {
        // If the target is removed, the timer stops without emitting either outcome.
        if (target().isRemoved() || check(id, origin)) tick.source.cancel();
    });
    onTapBegan.emit();
}

bool Tap::check(TouchId id, Vec2 startOrigin) {
    auto& states = ui::eidDictionary();
    const auto found = states.find(id);
    const bool isOver = found == states.end();
    // Movement is tested before the lift, so an item that moved away since the last check cancels
    // even if the finger is already up.
    const bool hasMoved = !Rect::around(startOrigin, region_).contains(target().localToContent());
    if (hasMoved || (!isOver && found->second == ui::TapState::Cancelled)) {
        // The mark also cancels other taps that wait on the same finger.
        if (!isOver) found->second = ui::TapState::Cancelled;
        onTapCancelled.emit();
        return true;
    }
    if (isOver) onTapEnded.emit();
    return isOver;
}

std::map<TouchId, ui::TapState>& ui::eidDictionary() {
    return engine().service<TapTouches>().states;
}

void ui::endTapTouch(const TouchEvent& event) {
    auto& states = eidDictionary();
    if (event.phase != TouchPhase::Cancelled) {
        states.erase(event.id);
    } else if (states.contains(event.id)) {
        // Erasing the entry here would make `check` take the touch for a finished tap.
        states[event.id] = TapState::Cancelled;
    }
}

}  // namespace dz
