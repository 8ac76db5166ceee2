/*
 * Turns the touches of any number of fingers into drags and releases of one `ScrollMotion`. A
 * finger that is not yet held is taken and halts the motion; a held one drags by the change in the
 * fingers' average, and the last to lift releases the content.
 */
#include "ui/lists/scrollable.h"

#include "config/layout.h"
#include "ui/lists/tap.h"

namespace dz {

// `motion_` reads `options_`, which is declared before it and so is already filled.
Scrollable::Scrollable(DisplayObject& target, Options options)
    : RoutedComponent(target),
      options_(std::move(options)),
      fingers_(target),
      motion_(target, {.axis = options_.mode,
                       .overflow = options_.overflow,
                       .padding = options_.padding,
                       .speedScale = layout().RW / layout().W,
                       .timerMgr = options_.timerMgr,
                       .transMgr = options_.transMgr}) {}

void Scrollable::settle() {
    const TouchEvent madeUp{.phase = TouchPhase::Ended, .target = &target()};
    if (options_.touchCallBack) options_.touchCallBack(madeUp);
    motion_.settle();
    if (options_.onAfter) options_.onAfter(madeUp);
}

bool Scrollable::touch(const RoutedTouch& event) {
    if (!options_.isScrollable) {
        // Held fingers are still followed, or the first drag after scrolling is switched on again
        // would jump by all they had moved.
        if (event.isFocused) trackOnly(event);
        return false;
    }
    if (options_.touchCallBack) options_.touchCallBack(event);

    if (event.isOver()) {
        if (event.isFocused) lift(event);
        return event.isFocused;
    }
    if (event.isFocused && fingers_.holds(event.id)) {
        move(event);
    } else {
        fingers_.hold(event);
        motion_.stop();
    }
    return true;
}

void Scrollable::trackOnly(const TouchEvent& event) {
    if (!event.isOver()) return fingers_.move(event);
    fingers_.release(event.id);
    ui::endTapTouch(event);
}

void Scrollable::move(const TouchEvent& event) {
    // Both averages are taken within one move, so a second finger landing causes no step. With two
    // fingers down, one moving by 10 gives a step of 5.
    const Vec2 before = fingers_.average();
    fingers_.move(event);
    motion_.drag(along(options_.mode, stepInParent(before, fingers_.average())));
}

void Scrollable::lift(const TouchEvent& event) {
    fingers_.release(event.id);
    // Under a finger that stays down the content holds still.
    if (fingers_.count() == 0) motion_.release();
    ui::endTapTouch(event);
    if (options_.onAfter) options_.onAfter(event);
}

}  // namespace dz
