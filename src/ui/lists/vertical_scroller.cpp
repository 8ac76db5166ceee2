/*
 * Follows the latest finger to land and, once it has gone more than 25 from its start, either
 * scrolls with it or hands the card to `onPull_`.
 */
#include "ui/lists/vertical_scroller.h"

#include "foundation/math/angles.h"
#include "ui/lists/tap.h"

namespace dz {
namespace {

constexpr double DECIDING_DISTANCE = 25;
constexpr double RIGHTWARD_SPREAD = 75;

}  // namespace

void VerticalScroller::began(const TouchEvent& event) {
    finger_ = event.id;
    previous_ = event.position;
    isScrolling_ = false;
    motion.stop();
}

void VerticalScroller::moved(const TouchEvent& event) {
    if (event.id != finger_) return;
    if (!isScrolling_) decide(event);
    if (!isScrolling_) return;
    // `previous_` is still the landing point at the first scrolling move, so the content catches
    // up with the distance spent deciding.
    const Vec2 step = stepInParent(std::exchange(previous_, event.position), event.position);
    if (isScrollable) motion.drag(step.y);
}

void VerticalScroller::decide(const TouchEvent& event) {
    if (event.start.distanceTo(event.position) <= DECIDING_DISTANCE) return;
    // The card is taken out, so it can be pulled once per landing; without a card the finger
    // scrolls.
    DisplayObject* card = std::exchange(focusChild, {}).get();
    const bool isPull = !isScrollable || std::abs(angleOf(event.start, event.position)) <= RIGHTWARD_SPREAD;
    isScrolling_ = !(card && isPull);
    if (isScrolling_) return;
    letGo();
    onPull_(*card, event);
}

void VerticalScroller::finished(const TouchEvent& event) {
    focusChild.reset();
    if (isScrollable) motion.release();
    ui::endTapTouch(event);
}

}  // namespace dz
