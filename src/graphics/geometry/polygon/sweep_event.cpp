#include "graphics/geometry/polygon/sweep_event.h"

#include "graphics/geometry/polygon/geometry.h"

#include <fmt/format.h>

namespace dz::polygon {

double SweepEvent::side(Vec2 p) const {
    return signedArea(lineLeft, lineRight, p);
}

std::string SweepEvent::toString() const {
    std::string text = fmt::format("{}, {},p0:[{},{}]", left, isVertical(), point.x, point.y);
    if (prevInResult) text += " prevInResult" + prevInResult->toString();
    return text;
}

namespace {

double directionCross(const SweepEvent* a, const SweepEvent* b) {
    return exactCross(a->lineLeft, a->lineRight, b->lineLeft, b->lineRight);
}

/// Of two pieces from one point: positive when the second turns counter-clockwise from the first. The pieces' own
/// ends decide, as the rings of a result are made of them: a piece that starts at a rounded crossing can leave it
/// along its line one way and towards its other end another. Where those ends are in line, the lines decide.
double turn(const SweepEvent* a, const SweepEvent* b) {
    const auto leftEnd = [](const SweepEvent* e) { return e->left ? e->point : e->otherEvent->point; };
    const auto rightEnd = [](const SweepEvent* e) { return e->left ? e->otherEvent->point : e->point; };
    if (const double own = exactCross(leftEnd(a), rightEnd(a), leftEnd(b), rightEnd(b)); own != 0) return own;
    return directionCross(a, b);
}

}  // namespace

int compare_events(const SweepEvent* e1, const SweepEvent* e2) {
    const Vec2 p1 = e1->point, p2 = e2->point;
    if (p1.x != p2.x) return p1.x > p2.x ? 1 : -1;
    if (p1.y != p2.y) return p1.y > p2.y ? 1 : -1;
    // At one point a segment ends before the next one starts.
    if (e1->left != e2->left) return e1->left ? 1 : -1;
    // The lower segment first, for segments that end here as for those that start here.
    if (const double turned = turn(e1, e2); turned != 0) {
        return (e1->left ? turned > 0 : turned < 0) ? -1 : 1;
    }
    return !e1->isSubject && e2->isSubject ? 1 : -1;
}

int compare_segments(const SweepEvent* a, const SweepEvent* b) {
    if (a == b) return 0;
    const Vec2 aLeft = a->point, aRight = a->otherEvent->point;
    const double turned = directionCross(a, b);
    if (turned != 0 || a->side(b->lineLeft) != 0) {
        if (equals(aLeft, b->point)) return turn(a, b) > 0 ? -1 : 1;
        if (aLeft.x == b->point.x) {
            // A segment that starts on a vertical one, above its lower end, lies below it from there on.
            const Vec2 bLeft = b->point;
            if (a->isVertical() && bLeft.y > aLeft.y && bLeft.y < aRight.y) return 1;
            if (b->isVertical() && aLeft.y > bLeft.y && aLeft.y < b->otherEvent->point.y) return -1;
            return aLeft.y < bLeft.y ? -1 : 1;
        }
        // Against whichever segment the sweep met first, by where the later one starts, or by the way it leaves when
        // it starts on the earlier one's line. A start on that line may still lie off the piece itself, whose ends are
        // rounded: at the line's own end, the piece can end at a point beside it, and that decides first.
        if (compare_events(a, b) == 1) {
            const double side = b->side(a->exact);
            if (side != 0) return side < 0 ? -1 : 1;
            if (const double own = signedArea(b->point, b->otherEvent->point, aLeft); own != 0) return own < 0 ? -1 : 1;
            return turned > 0 ? -1 : 1;
        }
        const double side = a->side(b->exact);
        if (side != 0) return side > 0 ? -1 : 1;
        if (const double own = signedArea(aLeft, aRight, b->point); own != 0) return own > 0 ? -1 : 1;
        return turned > 0 ? -1 : 1;
    }
    if (a->isSubject == b->isSubject) {
        if (equals(aLeft, b->point)) {
            if (equals(aRight, b->otherEvent->point)) return 0;
            return a->contourId > b->contourId ? 1 : -1;
        }
    } else {
        return a->isSubject ? -1 : 1;
    }
    return compare_events(a, b) == 1 ? 1 : -1;
}

}  // namespace dz::polygon
