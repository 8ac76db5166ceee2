/*
 * Turns the gesture steps of the base class into press, release, ensure and cancel signals. All
 * held buttons share one list of live presses. A release that counts strikes conflicting buttons
 * off that list, so when their finger lifts later they emit ensure instead of release. The pressed
 * look is separate: it follows the finger in and out of the area without touching the list.
 */
#include "ui/components/button.h"

#include "engine/engine.h"

namespace dz {
namespace {

/// The buttons that are held, and whose release would still count.
struct LivePresses {
    std::vector<Handle<Button>> buttons;
};

std::vector<Handle<Button>>& livePresses() {
    return engine().service<LivePresses>().buttons;
}

}  // namespace

Button::Button(DisplayObject& target, Options options)
    : GestureComponent(target), overScale(options.overScale), region_(options.region), filter_(options.filter) {
    onPress.connect(*this, std::move(options.onPress));
    onRelease.connect(*this, std::move(options.onRelease));
    onEnsure.connect(*this, std::move(options.ensure));
    onCancel.connect(*this, std::move(options.onCancel));
}

void Button::disable() {
    GestureComponent::disable();
    // No `finished` follows a disable, so the press is struck off and the look undone here.
    leaveLivePresses();
    showPressed(false);
}

void Button::began(const TouchEvent& event) {
    livePresses().emplace_back(this);
    showPressed(true);
    onPress.emit(event);
}

void Button::moved(const TouchEvent& event) {
    showPressed(ui::isInButtonArea(target(), region_, event.position));
}

void Button::finished(const TouchEvent& event) {
    // Leaving the list must stand first: after a false area test `&&` would skip it, and the ended
    // press would stay listed.
    const bool counts = leaveLivePresses() && ui::isInButtonArea(target(), region_, event.position);
    if (event.phase == TouchPhase::Cancelled) {
        onCancel.emit(event);
    } else if (counts) {
        ui::logButtonAction(target());
        onRelease.emit(event);
        // This button has already left the list, so it is not checked against itself. Handles of
        // destroyed buttons go too.
        std::erase_if(livePresses(),
                      [&](const auto& other) { return !other || filter_.checkConflict(other->filter_); });
    } else {
        onEnsure.emit(event);
    }
    showPressed(false);
}

void Button::showPressed(bool isPressed) {
    if (isPressed) {
        if (look_.putOn(target(), overScale)) onPressView.emit();
    } else if (look_.takeOff(target())) {
        onReleaseView.emit();
    }
}

bool Button::leaveLivePresses() {
    return std::erase(livePresses(), this) > 0;
}

}  // namespace dz
