/*
 * Turns each touch that begins on the object into a dot on the stage that holds the engine's focus
 * for that finger. Later events reach the dot, which follows the finger, and are passed to the
 * listener with the original object as target. The listener's answer counts only for the start of
 * the touch.
 */
#include "foundation/touch/mtoucher.h"

#include "engine/display/group.h"
#include "engine/display/outline_shapes.h"
#include "engine/input/touches.h"

namespace dz {
namespace {

constexpr double DOT_RADIUS = 50;
constexpr double DOT_ALPHA = 0.5;

}  // namespace

MToucher::MToucher(DisplayObject& object, TouchListener listener) : object_(object), listener_(std::move(listener)) {
    object.touchSignal().connect(
        *this, [this](const TouchEvent& event) { return event.phase == TouchPhase::Began && begin(event); });
}

void MToucher::destroy() {
    // Ends this object as an owner before the dots go, so its connections bring no more events.
    expire();
    for (const auto& [id, dot] : std::exchange(dots_, {})) {
        if (dot) dot->removeSelf();
    }
}

bool MToucher::begin(const TouchEvent& event) {
    // A finger whose focus another has taken never reports its end here.
    std::erase_if(dots_, [](const auto& entry) {
        const auto& [id, dot] = entry;
        if (dot && touches().focusOf(id) != dot.get()) dot->removeSelf();
        return !dot;
    });

    auto& dot = stage().add<CircleShape>(DOT_RADIUS);
    dot.setPosition(event.position);
    dot.setAlpha(DOT_ALPHA);
    dot.setVisible(isDebug_);
    // The connection is bound to one touch id, so a dot ignores other fingers that happen to land
    // on it.
    dot.touchSignal().connect(
        *this, [this, id = event.id](const TouchEvent& later) { return later.id == id && follow(later); });
    touches().setFocus(dot, event.id);
    dots_[event.id] = dot;
    return listener_(event);
}

bool MToucher::follow(TouchEvent event) {
    if (event.isOver()) {
        // Forgotten before it is removed, so dots_ holds only fingers that are still down.
        dots_.erase(event.id);
        event.target->removeSelf();
    } else {
        event.target->setPosition(event.position);
    }
    // The event is a copy, so the target can be changed here. It becomes null when the object has
    // gone.
    event.target = object_.get();
    listener_(event);
    return true;
}

}  // namespace dz
