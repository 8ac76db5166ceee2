/*
 * Works out where the centre of a box must go to stay inside one box or get off another, and
 * whether it had to move; the boxes passed in are not changed.
 */
#include "foundation/math/boxes.h"

namespace dz {

BoxPlacement clampBoxInToBox(const Rect& box, const Rect& limits) {
    const Vec2 half = box.size() / 2;
    Vec2 center = box.center();
    if (box.xMax > limits.xMax) center.x = limits.xMax - half.x;
    // Tested after the opposite side, so that this one wins when both are crossed.
    if (box.xMin < limits.xMin) center.x = limits.xMin + half.x;
    if (box.yMax > limits.yMax) center.y = limits.yMax - half.y;
    if (box.yMin < limits.yMin) center.y = limits.yMin + half.y;
    return {center, !checkBoxInBox(box, limits)};
}

BoxPlacement rejectBB(const Rect& box, const Rect& other) {
    if (!box.overlaps(other)) return {box.center(), false};
    const Vec2 half = box.size() / 2;
    // A box spanning 0..4 against one spanning 3..10 goes left: its centre moves to 3 - 2 = 1, and
    // it then spans -1..3.
    const bool goesLeft = box.xMin < other.xMin || box.center().x < other.center().x;
    const bool goesUp = box.yMin < other.yMin || box.center().y < other.center().y;
    return {{goesLeft ? other.xMin - half.x : other.xMax + half.x, goesUp ? other.yMin - half.y : other.yMax + half.y},
            true};
}

}  // namespace dz
