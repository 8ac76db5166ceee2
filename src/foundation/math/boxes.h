#pragma once

#include "engine/core/rect.h"

// Touching counts as overlapping, and as inside. The plain tests are Rect::overlaps and Rect::contains.
namespace dz {

/// Whether two boxes overlap after every side of each has moved inwards.
constexpr bool checkBoxIntersection(const Rect& a, const Rect& b, double shrinkA = 0, double shrinkB = 0) {
    return a.grown(-shrinkA).overlaps(b.grown(-shrinkB));
}

/// Whether `inner` lies inside `outer` after its sides have moved inwards by `margin`.
constexpr bool checkBoxInBox(const Rect& inner, const Rect& outer, double margin = 0) {
    const Rect box = inner.grown(-margin);
    return box.xMin >= outer.xMin && box.xMax <= outer.xMax && box.yMin >= outer.yMin && box.yMax <= outer.yMax;
}

/// Whether `inner` lies inside `outer` after it was scaled about its centre.
constexpr bool checkBoxInBox3(const Rect& inner, const Rect& outer, double factor = 1) {
    return checkBoxInBox(Rect::around(inner.center(), inner.size() * factor), outer);
}

constexpr bool checkPointInBox(Vec2 point, const Rect& box, double margin = 0) {
    return box.grown(margin).contains(point);
}

struct BoxPlacement {
    Vec2 center;
    bool moved = false;
};

/// Where the box must go to lie inside `limits`. One that is too large keeps to the top and left, if it crosses them.
BoxPlacement clampBoxInToBox(const Rect& box, const Rect& limits);

/// Where the box must go to get off `other`: it leaves on both axes.
BoxPlacement rejectBB(const Rect& box, const Rect& other);

}  // namespace dz
