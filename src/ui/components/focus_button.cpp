/*
 * Handles touches for a button that follows one finger, remembered in `eid_` from press to
 * `letGo`. Every way out, be it a lift, straying in tap mode, a lost focus or a conflicting
 * release, passes through `letGo`, which clears the finger, the list entry and the look together.
 * Held buttons share a list so that a release that counts can make conflicting ones let go.
 */
#include "ui/components/focus_button.h"

#include "engine/engine.h"

namespace dz {
namespace {

constexpr Vec2 TAP_TOLERANCE{200, 200};

struct HeldButtons {
    std::vector<Handle<FocusButton>> buttons;
};

std::vector<Handle<FocusButton>>& heldButtons() {
    return engine().service<HeldButtons>().buttons;
}

}  // namespace

bool FocusButton::touch(const RoutedTouch& event) {
    // The end of a finger whose focus was taken away never arrives.
    if (eid_ && touchManager().getFocusTarget(*eid_) != &target()) letGo();
    // A second finger is turned away while the first is held.
    if (eid_ && *eid_ != event.id) return false;

    if (event.phase == TouchPhase::Began) {
        press(event);
    } else if (!event.isFocused) {
        if (!options_.tap && options_.onEvent) options_.onEvent(event);
        return false;
    } else if (event.isOver()) {
        finish(event);
    } else {
        follow(event);
    }
    return true;
}

void FocusButton::press(const TouchEvent& event) {
    eid_ = event.id;
    // Kept relative to the target, so the tap box travels with it. With the origin at (100, 50), a
    // landing at (130, 70) stores (30, 20); if a list then moves the target 40 to the right, the
    // box is around (170, 70).
    startPos_ = event.position - target().localToContent();
    heldButtons().emplace_back(this);
    touchManager().setFocus(target(), event.id);
    look_.putOn(target(), options_.overScale);
    if (options_.onPress) options_.onPress(event);
}

void FocusButton::follow(const TouchEvent& event) {
    if (isInArea(event.position)) {
        look_.putOn(target(), options_.overScale);
    } else if (options_.tap) {
        // Final for this finger, whereas outside tap mode only the look goes and comes back on
        // return.
        letGo();
    } else {
        look_.takeOff(target());
    }
}

void FocusButton::finish(const TouchEvent& event) {
    // Must be worked out before `letGo`, which clears `eid_`.
    const bool counts = eid_ && event.phase == TouchPhase::Ended && isInArea(event.position);
    letGo();
    // A tap button without a release callback neither logs nor excludes others; outside tap mode
    // both still happen.
    if (!counts || (options_.tap && !options_.onRelease)) return;
    ui::logButtonAction(target());
    if (options_.onRelease) options_.onRelease(event);
    excludeOthers();
}

bool FocusButton::isInArea(Vec2 point) const {
    if (!options_.tap) return ui::isInButtonArea(target(), options_.region, point);
    return Rect::around(target().localToContent() + startPos_, options_.region.value_or(TAP_TOLERANCE)).contains(point);
}

void FocusButton::excludeOthers() {
    // Walks a copy, because `letGo` erases from the shared list and would invalidate the loop's
    // iterators.
    for (const auto& other : std::vector(heldButtons())) {
        if (other && options_.filter.checkConflict(other->options_.filter)) other->letGo();
    }
}

void FocusButton::letGo() {
    if (eid_ && touchManager().canFocus(*eid_, target())) touchManager().unsetFocus(*eid_);
    eid_.reset();
    std::erase_if(heldButtons(), [this](const auto& held) { return !held || held == this; });
    look_.takeOff(target());
}

}  // namespace dz
