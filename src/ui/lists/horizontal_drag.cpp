/*
 * Takes focus of a finger that lands on the cell, then measures each move from the landing point
 * until the finger ends or is given away.
 */
#include "ui/lists/horizontal_drag.h"

#include "foundation/math/angles.h"
#include "ui/lists/tap.h"

namespace dz {
namespace {

constexpr double DECIDING_DISTANCE = 80;
constexpr double STRAIGHT_UP = -90;
constexpr double UPWARD_SPREAD = 60;

}  // namespace

bool HorizontalDrag::touch(const RoutedTouch& event) {
    if (event.phase == TouchPhase::Began) {
        touchManager().setFocus(target(), event.id);
        return true;
    }
    if (!event.isFocused) return false;
    if (event.isOver()) ui::endTapTouch(event);
    if (event.isOver() || givesUp(event)) {
        // The callback may have passed the finger on.
        if (touchManager().canFocus(event.id, target())) touchManager().unsetFocus(event.id);
    }
    return true;
}

bool HorizontalDrag::givesUp(const TouchEvent& move) const {
    if (move.start.distanceTo(move.position) <= DECIDING_DISTANCE) return false;
    // With -90 as straight up, -150 to -30 counts as upwards. A move at -20 is 70 off, so it is
    // given away without asking the callback.
    const bool isUpwards = std::abs(angleOf(move.start, move.position) - STRAIGHT_UP) <= UPWARD_SPREAD;
    return !isUpwards || (onDragUp_ && onDragUp_(move));
}

}  // namespace dz
