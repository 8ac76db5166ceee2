/*
 * Routes touches from the surface to `began`, `moved` and `finished`. `held_` lists the fingers
 * being followed; the first to lift or be cancelled ends the gesture for all of them.
 */
#include "ui/components/gesture_component.h"

#include <algorithm>

#include "engine/input/touches.h"

namespace dz {

void GestureComponent::enable() {
    if (listener_.isActive() || !surface_) return;
    listener_ = surface_->touchSignal().connect(target(), [this](const TouchEvent& event) { return touch(event); });
}

void GestureComponent::disable() {
    listener_.cancel();
    letGo();
}

void GestureComponent::cancel(TouchEvent event) {
    if (!isFocused()) return;
    // Borrows the id of the latest finger, so that `follows` accepts the event.
    event.id = held_.back();
    event.target = surface_.get();
    touch(event.withPhase(TouchPhase::Cancelled));
}

bool GestureComponent::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (!accepts(event)) return false;
        touches().setFocus(*surface_, event.id);
        held_.push_back(event.id);
        began(event);
    } else if (!follows(event)) {
        return false;
    } else if (event.isOver()) {
        // Comes before `finished`, so that handler already finds the component unfocused.
        letGo();
        finished(event);
    } else {
        moved(event);
    }
    return true;
}

bool GestureComponent::follows(const TouchEvent& event) const {
    // Id 0 matches no finger and is followed whenever any is held.
    const bool isMadeUp = event.id == 0;
    return isMadeUp ? isFocused() : std::ranges::count(held_, event.id) > 0;
}

void GestureComponent::letGo() {
    // The list is emptied before any focus is released. Focus that has since passed to another
    // object is left there.
    for (const TouchId id : std::exchange(held_, {})) {
        if (touches().focusOf(id) == surface_.get()) touches().releaseFocus(id);
    }
}

}  // namespace dz
