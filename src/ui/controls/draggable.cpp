/*
 * Turns the positions of a finger into steps in the parent's coordinates, which move the target
 * and then go to the callbacks.
 */
#include "ui/controls/draggable.h"

namespace dz {

void Draggable::began(const TouchEvent& event) {
    previous_ = event.position;
    if (options_.onBegan) options_.onBegan({event});
}

void Draggable::moved(const TouchEvent& event) {
    // Each step starts where the last event stood, so the steps add up to the whole drag.
    const Vec2 step = stepInParent(std::exchange(previous_, event.position), event.position);
    if (options_.autoMove) target().translate(step);
    if (options_.onMoved) options_.onMoved({event, step});
}

void Draggable::finished(const TouchEvent& event) {
    const auto& callback = event.phase == TouchPhase::Ended ? options_.onEnded : options_.onCancelled;
    if (callback) callback({event});
}

}  // namespace dz
