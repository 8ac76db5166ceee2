/*
 * Rewrites an outline and its holes as circular, doubly linked lists of corners that refer to one
 * another by index in one growing vector. The constructor does the whole conversion in a fixed
 * order: rings are entered, edges are split where corners touch them, coinciding corners are
 * relinked, and what is still a separate hole is spliced into an outline. After that, callers
 * shorten the loops by removing corners. A removed corner keeps its slot, so indices stay valid.
 * The area lies to the right of the direction of travel, for outlines and holes alike.
 */
#include "engine/geometry/corner_loops.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace dz::geometry {
namespace {

// The dot product is negative strictly between the ends and zero at them: on (0,0) to (4,0), the
// point (1,0) gives 1 * -3 = -3. An edge's own ends therefore never count as touching it.
bool liesWithin(Vec2 point, Vec2 from, Vec2 to) {
    return turn(from, to, point) == 0 && (point - from).dot(point - to) < 0;
}

/// How far `from` must turn clockwise to point along `to`: from 0 up to a full turn.
double sweep(Vec2 from, Vec2 to) {
    const double angle = std::atan2(from.cross(to), from.dot(to));
    // A negative angle is a counterclockwise turn, so a full turn is added: from right to up is
    // -90 degrees and becomes 270. The abs turns a negative zero into a plain one.
    return angle < 0 ? angle + 2 * PI : std::abs(angle);
}

}  // namespace

CornerLoops::CornerLoops(std::span<const Vec2> outer, std::span<const Ring> holes) {
    addRing(outer, false);
    for (const Ring& hole : holes) addRing(hole, true);
    // Joining looks for corners on equal positions, so edges need their corners at the touches
    // first. Holes come last because joining may already have made a touching hole part of an
    // outline.
    splitEdgesAtTouches();
    joinAtTouches();
    openHoles();
}

std::vector<int> CornerLoops::cornersOf(int start) const {
    std::vector<int> loop{start};
    for (int corner = corners_[start].next; corner != start; corner = corners_[corner].next) loop.push_back(corner);
    return loop;
}

double CornerLoops::turnAt(int corner) const {
    const Corner& here = corners_[corner];
    return turn(corners_[here.previous].position, here.position, corners_[here.next].position);
}

void CornerLoops::remove(int corner) {
    link(corners_[corner].previous, corners_[corner].next);
    corners_[corner].isRemoved = true;
}

int CornerLoops::dropFlatCorners(int corner) {
    return dropFlat(corner, corners_[corner].previous);
}

int CornerLoops::dropFlatCornersAround(int corner) {
    return dropFlat(corner, corners_[corner].next);
}

/// Looks at the corners from `corner` to `last`, and again at the neighbours of each one that goes.
int CornerLoops::dropFlat(int corner, int last) {
    std::vector<int> suspects{last};
    for (int other = corner; other != last; other = corners_[other].next) suspects.push_back(other);
    while (!suspects.empty()) {
        const int suspect = suspects.back();
        suspects.pop_back();
        const Corner here = corners_[suspect];
        // A zero turn covers straight corners, spikes and repeated positions. Taking one out
        // changes the turns of its neighbours, so both go back on the list. A loop shrunk to two
        // corners has a zero turn at both and is used up entirely.
        if (here.isRemoved || turnAt(suspect) != 0) continue;
        remove(suspect);
        if (here.next == suspect) return NONE;
        // The corner to return must still be in the loop. Links lead to corners that are, so the
        // previous one takes over.
        if (suspect == corner) corner = here.previous;
        suspects.insert(suspects.end(), {here.previous, here.next});
    }
    return corner;
}

void CornerLoops::addRing(std::span<const Vec2> ring, bool isHole) {
    const int base = int(points_.size());
    points_.insert(points_.end(), ring.begin(), ring.end());
    const double ringArea = signedArea(ring);
    // The points are stored before this test, so the numbers of later rings do not depend on
    // whether this one gets corners.
    if (ringArea == 0 || !std::isfinite(ringArea)) return;

    const int first = int(corners_.size());
    for (size_t i = 0; i < ring.size(); ++i) {
        // Of a run of equal points the last becomes the corner, also across the end of the ring.
        if (ring[i] != ring[(i + 1) % ring.size()]) addCorner(ring[i], base + int(i));
    }
    const int end = int(corners_.size());
    // Outer rings end up clockwise and holes counterclockwise. An outer ring of area -8 gives true
    // != false and is linked backwards, and so is a hole of area 8, with false != true.
    const bool reversed = (ringArea < 0) != isHole;
    for (int corner = first; corner < end; ++corner) {
        const int following = corner + 1 < end ? corner + 1 : first;
        reversed ? link(following, corner) : link(corner, following);
    }
}

int CornerLoops::addCorner(Vec2 position, int point) {
    corners_.push_back({.position = position, .point = point});
    return int(corners_.size()) - 1;
}

void CornerLoops::link(int from, int to) {
    corners_[from].next = to;
    corners_[to].previous = from;
}

bool CornerLoops::isBefore(int a, int b) const {
    const Vec2 p = corners_[a].position;
    const Vec2 q = corners_[b].position;
    return std::tie(p.x, p.y) < std::tie(q.x, q.y);
}

std::vector<int> CornerLoops::leftToRight() const {
    std::vector<int> order(corners_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [this](int a, int b) { return isBefore(a, b); });
    return order;
}

/// Where a corner stands on an edge, the edge gets a corner there too.
void CornerLoops::splitEdgesAtTouches() {
    // Sorted once, before any split: the corners added below repeat positions that are already
    // listed.
    const std::vector<int> order = leftToRight();
    const auto xOf = [this](int corner) { return corners_[corner].position.x; };
    // The second half of a split edge is appended, so the loop comes to it as well.
    for (int edge = 0; edge < int(corners_.size()); ++edge) {
        const double left = std::min(xOf(edge), xOf(corners_[edge].next));
        const double right = std::max(xOf(edge), xOf(corners_[edge].next));
        for (auto it = std::ranges::lower_bound(order, left, {}, xOf); it != order.end() && xOf(*it) <= right; ++it) {
            // Read again for each candidate, since a split shortens the edge. On (0,4) to (0,0)
            // with touches at (0,1) and (0,3), the first split leaves (0,4) to (0,1), and (0,3)
            // then splits that.
            const int end = corners_[edge].next;
            if (!liesWithin(corners_[*it].position, corners_[edge].position, corners_[end].position)) continue;
            const int middle = addCorner(corners_[*it].position, corners_[*it].point);
            link(edge, middle);
            link(middle, end);
        }
    }
}

void CornerLoops::joinAtTouches() {
    const std::vector<int> order = leftToRight();
    for (auto first = order.begin(); first != order.end();) {
        // Equal positions are neighbours in the sorted order, so a group ends at the first corner
        // that sorts after its front.
        const auto end = std::find_if(first, order.end(), [&](int corner) { return isBefore(*first, corner); });
        if (end - first > 1) joinAt({first, end});
        first = end;
    }
}

/// Pairs each edge that leaves the spot with the arriving edge that closes the narrowest wedge.
void CornerLoops::joinAt(std::span<const int> sameSpot) {
    const Corner spot = corners_[sameSpot.front()];
    std::vector<int> arriving;
    for (const int corner : sameSpot) arriving.push_back(corners_[corner].previous);

    // The angle of area between a leaving edge and the way back along an arriving one. Where two
    // squares meet corner to corner, each square's own pair measures 90 degrees and the mixed
    // pairs 270, so they stay separate loops.
    const auto wedge = [&](int corner, int from) {
        return sweep(corners_[corners_[corner].next].position - spot.position, corners_[from].position - spot.position);
    };
    std::vector<std::tuple<double, int, int>> pairs;
    for (const int corner : sameSpot) {
        for (const int from : arriving) pairs.emplace_back(wedge(corner, from), corner, from);
        corners_[corner].point = spot.point;
        corners_[corner].previous = NONE;
    }
    std::ranges::sort(pairs);
    for (const auto& [angle, corner, from] : pairs) {
        // The test for a free corner must come first, because erase uses up the arriving edge.
        // There are as many arriving edges as corners and every combination is listed, so each
        // corner finds a partner.
        if (corners_[corner].previous == NONE && std::erase(arriving, from) > 0) link(from, corner);
    }
}

void CornerLoops::openHoles() {
    std::vector<int> holes;
    std::vector<int> outside;
    std::vector<bool> seen(corners_.size());
    // Going from left to right, something that is already joined to the outside is always in sight.
    for (const int start : leftToRight()) {
        if (seen[start]) continue;
        // Marked before flat corners are dropped, since a dropped corner can no longer be reached
        // through its loop.
        for (const int corner : cornersOf(start)) seen[corner] = true;
        const int survivor = dropFlatCorners(start);
        if (survivor == NONE) continue;

        const std::vector<int> loop = cornersOf(survivor);
        Ring ring;
        for (const int corner : loop) ring.push_back(corners_[corner].position);
        // Positive means clockwise, hence an outline, with any hole that was joined to it at a
        // touch. The others wait until `outside` holds the corners of all outlines.
        if (signedArea(ring) > 0) {
            outlines_.push_back(survivor);
            outside.insert(outside.end(), loop.begin(), loop.end());
        } else {
            holes.push_back(survivor);
        }
    }
    for (const int hole : holes) openHole(hole, outside);
}

/// Cuts a slit from the hole to the nearest corner of `outside` that it can see, and adds the hole to `outside`.
void CornerLoops::openHole(int hole, std::vector<int>& outside) {
    const std::vector<int> loop = cornersOf(hole);
    const Vec2 mouth = corners_[std::ranges::min(loop, [this](int a, int b) { return isBefore(a, b); })].position;
    std::ranges::stable_sort(outside, {},
                             [&](int corner) { return (corners_[corner].position - mouth).lengthSquared(); });

    for (const int target : outside) {
        // A copy, because addCorner may move the vector's storage and the first link below
        // overwrites the target's `next`.
        const Corner far = corners_[target];
        if (!faces(target, mouth) || isBlocked(mouth, far.position)) continue;
        // Several corners may stand on the mouth, and the slit has to leave from one whose own
        // wedge opens towards the target.
        const auto source = std::ranges::find_if(
            loop, [&](int corner) { return corners_[corner].position == mouth && faces(corner, far.position); });
        if (source == loop.end()) continue;

        const Corner near = corners_[*source];
        const int nearCopy = addCorner(near.position, near.point);
        const int farCopy = addCorner(far.position, far.point);
        // The slit is walked both ways. With X after target T, and a hole A, B, C, the loop
        // becomes T, A, B, C, A', T', X. The copies carry the point numbers of their originals, so
        // no point is added.
        link(target, *source);
        link(near.previous, nearCopy);
        link(nearCopy, farCopy);
        link(farCopy, far.next);
        outside.insert(outside.end(), loop.begin(), loop.end());
        outside.insert(outside.end(), {nearCopy, farCopy});
        return;
    }
}

/// Whether the way from a corner to `target` starts inside the area.
bool CornerLoops::faces(int corner, Vec2 target) const {
    const Corner& here = corners_[corner];
    const bool insideArriving = turn(corners_[here.previous].position, here.position, target) > 0;
    const bool insideLeaving = turn(here.position, corners_[here.next].position, target) > 0;
    // A convex wedge is the overlap of the two edges' right-hand sides, a reflex one their union.
    return turnAt(corner) > 0 ? insideArriving && insideLeaving : insideArriving || insideLeaving;
}

bool CornerLoops::isBlocked(Vec2 from, Vec2 to) const {
    return std::ranges::any_of(corners_, [&](const Corner& corner) {
        // segmentsCross ignores touching, so corners standing on the way are tested separately,
        // while edges that merely meet the slit's ends do not block it. Removed corners are passed
        // over because their links are out of date.
        return !corner.isRemoved && (liesWithin(corner.position, from, to) ||
                                     segmentsCross(from, to, corner.position, corners_[corner.next].position));
    });
}

}  // namespace dz::geometry
