#include "graphics/geometry/polygon/sweep.h"

#include "graphics/geometry/polygon/segment_intersection.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dz::polygon {

namespace {

/// The point moved into the box of the piece that starts at the left event `piece`, as the true crossing is: rounding
/// can put it a little beyond.
Vec2 within(Vec2 point, const SweepEvent* piece) {
    const Vec2 a = piece->point, b = piece->otherEvent->point;
    return {std::clamp(point.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(point.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

/// The point moved just past the left end of a piece that falls steeply from it, where it lies at the same x but
/// lower, and so would come before that end. A piece whose few representable x values leave no room in between is
/// then cut out of order at its other end, which `divideSegment` mends.
Vec2 after(Vec2 point, const SweepEvent* piece) {
    const Vec2 left = piece->point, right = piece->otherEvent->point;
    if (point.x == left.x && point.y < left.y && left.x < right.x) point.x = std::nextafter(left.x, right.x);
    return point;
}

/// Whether `point` lies between the ends of the piece that starts at the left event `piece`, in the sweep's order.
bool spans(const SweepEvent* piece, Vec2 point) {
    const auto before = [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    return !before(point, piece->point) && !before(piece->otherEvent->point, point);
}

struct Meeting {
    SegmentIntersection at;
    Homogeneous exact;
};

/// Where two pieces meet, judged against the lines of the input segments that they are pieces of: exact for points
/// on those lines, and the same for every piece of one input segment.
Meeting meet(const SweepEvent* e1, const SweepEvent* e2) {
    const SweepEvent *f1 = e1->otherEvent, *f2 = e2->otherEvent;
    // Pieces cut at rounded crossings can come to run along one another, a few units of the last place long, though
    // the lines they were cut from cross: they overlap like pieces of one line.
    if (exactCross(e1->point, f1->point, e2->point, f2->point) == 0 &&
        signedArea(e1->point, f1->point, e2->point) == 0) {
        return {overlap_on_line(e1->point, f1->point, e2->point, f2->point)};
    }
    if (exactCross(e1->lineLeft, e1->lineRight, e2->lineLeft, e2->lineRight) == 0) {
        if (e1->side(e2->lineLeft) != 0) return {};
        return {overlap_on_line(e1->point, f1->point, e2->point, f2->point)};
    }
    const double s1 = e2->side(e1->exact), s2 = e2->side(f1->exact), t1 = e1->side(e2->exact), t2 = e1->side(f2->exact);
    if ((s1 > 0 && s2 > 0) || (s1 < 0 && s2 < 0) || (t1 > 0 && t2 > 0) || (t1 < 0 && t2 < 0)) return {};
    // An end on the other's line meets it there, if within it: rounding can leave a piece's end on the line of another
    // piece, but beyond that piece, and then they do not meet.
    bool endOnLine = false;
    for (const SweepEvent* end : {e1, f1, e2, f2}) {
        if ((end == e1 && s1 == 0) || (end == f1 && s2 == 0) || (end == e2 && t1 == 0) || (end == f2 && t2 == 0)) {
            if (spans(end == e1 || end == f1 ? e2 : e1, end->point)) return {{1, {end->point}}, end->exact};
            endOnLine = true;
        }
    }
    if (endOnLine) return {};
    Meeting crossing{{1}};
    crossing.exact = line_crossing(e1->lineLeft, e1->lineRight, e2->lineLeft, e2->lineRight, crossing.at.points[0]);
    Vec2& point = crossing.at.points[0];
    for (const SweepEvent* piece : {e1, e2}) point = within(point, piece);
    for (const SweepEvent* piece : {e1, e2}) point = after(point, piece);
    return crossing;
}

}  // namespace

void Box::add(Vec2 point) {
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
    maxX = std::max(maxX, point.x);
    maxY = std::max(maxY, point.y);
}

void Sweep::fillQueue(const Geometry& subject, const Geometry& clipping) {
    contourCounter_ = 0;
    addGeometry(subject, true, 0);
    addGeometry(clipping, false, 0);
}

void Sweep::addGeometry(const Geometry& geometry, bool isSubject, int depth) {
    if (geometry.isRing()) {
        addRing(geometry.ring(), isSubject, depth + 1);
        return;
    }
    for (const Geometry& element : geometry.list()) addGeometry(element, isSubject, ++contourCounter_);
}

void Sweep::addRing(const Ring& ring, bool isSubject, int contourId) {
    std::vector<Vec2> points;
    points.reserve(ring.size());
    for (const Vec2 point : ring) {
        if (usable(point)) points.push_back(point);
    }
    if (points.size() < 2) return;
    Box& box = isSubject ? subjectBox_ : clippingBox_;
    // A ring given open is closed here, so that its last side counts like the others.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 s1 = points[i], s2 = points[i + 1 == points.size() ? 0 : i + 1];
        box.add(s1);
        if (!equals(s1, s2)) addSegment(s1, s2, isSubject, contourId);
    }
}

SweepEvent* Sweep::make(Vec2 point, bool left, SweepEvent* other, bool isSubject, int contourId) {
    SweepEvent& event = events_.emplace_back();
    event.point = point;
    event.exact = Homogeneous::of(point);
    event.left = left;
    event.otherEvent = other;
    event.isSubject = isSubject;
    event.contourId = contourId;
    return &event;
}

SweepEvent* Sweep::addSegment(Vec2 s1, Vec2 s2, bool isSubject, int contourId) {
    SweepEvent* e1 = make(s1, false, nullptr, isSubject, contourId);
    SweepEvent* e2 = make(s2, false, e1, isSubject, contourId);
    e1->otherEvent = e2;
    SweepEvent* left = compare_events(e1, e2) > 0 ? e2 : e1;
    left->left = true;
    e1->lineLeft = e2->lineLeft = left->point;
    e1->lineRight = e2->lineRight = left->otherEvent->point;
    queue_.push(e1);
    queue_.push(e2);
    return left;
}

SweepEvent* Sweep::below(SweepLine<SweepEvent*, SegmentOrder>::Handle place) const {
    const auto handle = line_.prev(place);
    return handle == line_.NONE ? nullptr : line_[handle];
}

SweepEvent* Sweep::above(SweepLine<SweepEvent*, SegmentOrder>::Handle place) const {
    const auto handle = line_.next(place);
    return handle == line_.NONE ? nullptr : line_[handle];
}

std::vector<SweepEvent*> Sweep::subdivideSegments() {
    std::vector<SweepEvent*> processed;
    processed.reserve(queue_.length());
    const double rightBound = std::min(subjectBox_.maxX, clippingBox_.maxX);
    while (const auto next = queue_.pop()) {
        SweepEvent* event = *next;
        processed.push_back(event);
        if ((operation_ == Operation::INTERSECTION && event->point.x > rightBound) ||
            (operation_ == Operation::DIFFERENCE && event->point.x > subjectBox_.maxX)) {
            break;
        }
        if (event->left) {
            event->place = line_.insert(event);
            // A segment equal to one present is left out.
            if (event->place == line_.NONE) continue;
            SweepEvent* prev = below(event->place);
            SweepEvent* upper = above(event->place);
            current_ = event;
            cutAtCurrent_ = false;
            computeFields(event, prev);
            // After an overlap with the segment above, that segment is judged again from this one, which now lies
            // below it. Fields are always worked out from the segment below: judging this one from the one above
            // would read its inside and outside from the wrong side.
            if (upper && possibleIntersection(event, upper) == 2) {
                computeFields(event, prev);
                computeFields(upper, event);
            }
            if (prev && possibleIntersection(prev, event) == 2) {
                computeFields(prev, below(prev->place));
                computeFields(event, prev);
            }
            current_ = nullptr;
            // A neighbour cut where this segment starts now ends there, and the piece after the cut starts there: its
            // place among them, and so what lies below it, is known only once those have been met. It is met again
            // after them. Each time a neighbour passing through the point is cut, so this ends.
            if (cutAtCurrent_) {
                line_.erase(event->place);
                event->place = line_.NONE;
                processed.pop_back();
                queue_.push(event);
            }
        } else {
            SweepEvent* left = event->otherEvent;
            if (left->place == line_.NONE) continue;
            SweepEvent* prev = below(left->place);
            SweepEvent* upper = above(left->place);
            line_.erase(left->place);
            left->place = line_.NONE;
            if (prev && upper) possibleIntersection(prev, upper);
        }
    }
    return processed;
}

int Sweep::possibleIntersection(SweepEvent* e1, SweepEvent* e2) {
    const Meeting meeting = meet(e1, e2);
    const SegmentIntersection& inter = meeting.at;
    if (inter.count == 0) return 0;
    const bool leftCoincide = equals(e1->point, e2->point);
    const bool rightCoincide = equals(e1->otherEvent->point, e2->otherEvent->point);
    if (inter.count == 1 && (leftCoincide || rightCoincide)) return 0;
    if (inter.count == 2 && e1->isSubject == e2->isSubject) return 0;
    if (inter.count == 1) {
        const Vec2 p = inter.points[0];
        if (!equals(e1->point, p) && !equals(e1->otherEvent->point, p)) divideSegment(e1, p, meeting.exact);
        if (!equals(e2->point, p) && !equals(e2->otherEvent->point, p)) divideSegment(e2, p, meeting.exact);
        return 1;
    }

    // An overlap: its ends in the order that the sweep meets them.
    std::array<SweepEvent*, 4> events{};
    std::size_t count = 0;
    const auto addInOrder = [&](SweepEvent* a, SweepEvent* b) {
        const bool swapped = compare_events(a, b) == 1;
        events[count++] = swapped ? b : a;
        events[count++] = swapped ? a : b;
    };
    const auto divideAt = [this](SweepEvent* e, const SweepEvent* at) { divideSegment(e, at->point, at->exact); };
    if (!leftCoincide) addInOrder(e1, e2);
    if (!rightCoincide) addInOrder(e1->otherEvent, e2->otherEvent);

    if (leftCoincide) {
        e1->type = EdgeType::NON_CONTRIBUTING;
        e2->type = e2->inOut == e1->inOut ? EdgeType::SAME_TRANSITION : EdgeType::DIFFERENT_TRANSITION;
        // The longer segment is cut at the shorter one's end.
        if (!rightCoincide) divideAt(events[1]->otherEvent, events[0]);
        return 2;
    }
    if (rightCoincide) {
        divideAt(events[0], events[1]);
        return 3;
    }
    if (events[0] != events[3]->otherEvent) {
        divideAt(events[0], events[1]);
        divideAt(events[1], events[2]);
    } else {
        divideAt(events[0], events[1]);
        divideAt(events[3]->otherEvent, events[2]);
    }
    return 3;
}

void Sweep::divideSegment(SweepEvent* e, Vec2 p) {
    divideSegment(e, p, Homogeneous::of(p));
}

void Sweep::divideSegment(SweepEvent* e, Vec2 p, const Homogeneous& exact) {
    if (current_ && e != current_ && equals(p, current_->point)) cutAtCurrent_ = true;
    SweepEvent* oldPartner = e->otherEvent;
    SweepEvent* r = make(p, false, e, e->isSubject, e->contourId);
    SweepEvent* l = make(p, true, oldPartner, e->isSubject, e->contourId);
    r->exact = l->exact = exact;
    r->lineLeft = l->lineLeft = e->lineLeft;
    r->lineRight = l->lineRight = e->lineRight;
    // Rounding can put the point past the old right end. The second piece then runs the other way along the line,
    // and its turns and sides are judged that way.
    if (compare_events(l, oldPartner) > 0) {
        oldPartner->left = true;
        l->left = false;
        std::swap(l->lineLeft, l->lineRight);
        std::swap(oldPartner->lineLeft, oldPartner->lineRight);
    }
    oldPartner->otherEvent = l;
    e->otherEvent = r;
    queue_.push(l);
    queue_.push(r);
}

void Sweep::computeFields(SweepEvent* event, SweepEvent* prev) const {
    if (!prev) {
        event->inOut = false;
        event->otherInOut = true;
        event->prevInResult = nullptr;
    } else {
        if (event->isSubject == prev->isSubject) {
            event->inOut = !prev->inOut;
            event->otherInOut = prev->otherInOut;
        } else {
            event->inOut = !prev->otherInOut;
            event->otherInOut = prev->isVertical() ? !prev->inOut : prev->inOut;
        }
        event->prevInResult = !inResult(prev) || prev->isVertical() ? prev->prevInResult : prev;
    }
    event->inResult = inResult(event);
}

bool Sweep::inResult(const SweepEvent* event) const {
    switch (event->type) {
        case EdgeType::NORMAL:
            switch (operation_) {
                case Operation::INTERSECTION: return !event->otherInOut;
                case Operation::UNION: return event->otherInOut;
                case Operation::DIFFERENCE: return event->isSubject == event->otherInOut;
                case Operation::XOR: return true;
            }
            return false;
        case EdgeType::SAME_TRANSITION: return operation_ == Operation::INTERSECTION || operation_ == Operation::UNION;
        case EdgeType::DIFFERENT_TRANSITION: return operation_ == Operation::DIFFERENCE;
        case EdgeType::NON_CONTRIBUTING: return false;
    }
    return false;
}

}  // namespace dz::polygon
