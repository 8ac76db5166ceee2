/*
 * Filters the small movements of a finger on a sticker by changing the touch point from which
 * `BuildRules` measures its steps. `onBegin` attaches a Filter to the piece, and the other three
 * calls do nothing for a piece without one. For each move, `onBeforeMove` must run before the step
 * is computed and `onAfterMove` once it has been applied, since the difference in position is what
 * `onEnd` may take back.
 */
#include "bricks/building/sticker_steadiness.h"

#include "bricks/building/drag_state.h"
#include "config/layout.h"

namespace dz::steadiness {
namespace {

constexpr Millis DEAD_ZONE_TIME = 150ms;
constexpr double DEAD_ZONE_REACH = 30;
constexpr Millis BURST_WINDOW = 100ms;
constexpr double BURST_LIMIT = 32;
constexpr Millis LATE_RELEASE = 100ms;

/// The moves that came shortly after the sticker stood at `anchor`.
struct Burst {
    Vec2 anchor;
    Millis start{};
    bool hasMoved = false;
    // A sum over the moves, not a distance: offsets of 5, 10 and 20 give 35, and opposite ones
    // cancel out.
    Vec2 fingerOffsets;  ///< The sum of the finger's offsets from the touch-down point.
    Vec2 displacement;
};

struct Filter {
    Vec2 downPoint;
    Millis downTime{};
    bool mustCatchUp = true;  ///< The finger's way through the dead zone has not been applied yet.
    Burst burst;
    Vec2 beforeMove;
    Vec2 lastStep;
    Millis lastMoveTime{};
};

double longerSide(Vec2 offset) {
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

}  // namespace

void onBegin(Piece& piece, const TouchEvent& event) {
    if (!piece.isPaster()) return;
    dragState(piece).touchPoint = event.position;
    piece.ensure<Filter>() = {.downPoint = event.position,
                              .downTime = event.time,
                              .burst = {.anchor = piece.position(), .start = event.time},
                              .beforeMove = piece.position(),
                              .lastMoveTime = event.time};
}

void onBeforeMove(Piece& piece, const TouchEvent& event) {
    Filter* filter = piece.find<Filter>();
    if (!filter) return;
    filter->beforeMove = piece.position();
    if (event.time - filter->downTime > DEAD_ZONE_TIME) {
        // Once the time is up, the way swallowed by the dead zone is dropped for good, and the
        // sticker goes on from the last touch point without a jump.
        filter->mustCatchUp = false;
    } else if (longerSide(event.position - filter->downPoint) <= ppi(DEAD_ZONE_REACH)) {
        // With the touch point under the finger, the step comes out as zero and the sticker stays.
        dragState(piece).touchPoint = event.position;
    } else if (std::exchange(filter->mustCatchUp, false)) {
        // The first move that leaves the zone in time measures from the touch-down point again, so
        // nothing of a quick drag is lost.
        dragState(piece).touchPoint = filter->downPoint;
    }
}

void onAfterMove(Piece& piece, const TouchEvent& event) {
    Filter* filter = piece.find<Filter>();
    if (!filter) return;
    Burst& burst = filter->burst;
    if (event.time - burst.start <= BURST_WINDOW) {
        burst.fingerOffsets += event.position - filter->downPoint;
        burst.displacement = piece.position() - burst.anchor;
        burst.hasMoved = true;
    } else {
        // The move that comes too late starts a new burst at the place it led to, and is not
        // itself part of it.
        burst = {.anchor = piece.position(), .start = event.time};
    }
    filter->lastMoveTime = event.time;
    filter->lastStep = piece.position() - filter->beforeMove;
}

void onEnd(Piece& piece, const TouchEvent& event) {
    const Filter* filter = piece.find<Filter>();
    if (!filter) return;
    // Offsets count from the touch-down point, so far from it even one move exceeds the limit, and
    // only the last step can be taken back.
    if (filter->burst.hasMoved && longerSide(filter->burst.fingerOffsets) < ppi(BURST_LIMIT)) {
        piece.translate(-filter->burst.displacement);
    } else if (event.time - filter->lastMoveTime < LATE_RELEASE) {
        piece.translate(-filter->lastStep);
    }
}

}  // namespace dz::steadiness
