#include "graphics/geometry/polygon/sweep.h"

#include <algorithm>

namespace dz::polygon {
namespace {

/// After `j`: an unvisited event at the same point, else the nearest unvisited one below, else -1. Every event below
/// the ring's first one, `start`, has been visited, so the search down ends there.
int nextUnvisited(const std::vector<SweepEvent*>& events, const std::vector<bool>& visited, int j, int start) {
    const int count = static_cast<int>(events.size());
    for (int k = j + 1; k < count && equals(events[k]->point, events[j]->point); ++k) {
        if (!visited[k]) return k;
    }
    for (int k = j - 1; k >= start; --k) {
        if (!visited[k]) return k;
    }
    return -1;
}

/// Whether every point of the ring lies on one line, so that it bounds nothing. Where a crossing is rounded onto the
/// line of a level or upright side, the sliver between them closes up into such a ring; left in a result, its sides
/// would run along those of another ring, which a further operation on the result leaves alone.
bool flat(const Ring& ring) {
    for (std::size_t i = 2; i < ring.size(); ++i) {
        if (signedArea(ring[0], ring[1], ring[i]) != 0) return false;
    }
    return true;
}

}  // namespace

Geometries connectEdges(const std::vector<SweepEvent*>& processed) {
    std::vector<SweepEvent*> events;
    for (SweepEvent* event : processed) {
        // Marks the events that belong to no result ring yet.
        event->contourId = -1;
        event->pos = -1;
        if (event->left ? event->inResult : event->otherEvent->inResult) {
            events.push_back(event);
        }
    }
    // Nearly in order already; an insertion sort also ends when rounding has made the order inconsistent.
    for (std::size_t i = 1; i < events.size(); ++i) {
        for (std::size_t k = i; k > 0 && compare_events(events[k - 1], events[k]) == 1; --k) {
            std::swap(events[k - 1], events[k]);
        }
    }
    const int count = static_cast<int>(events.size());
    for (int i = 0; i < count; ++i) events[i]->pos = i;
    // Each event's pos names its partner's index; an event whose partner was never processed names itself.
    std::vector<int> partner(count);
    for (int i = 0; i < count; ++i) partner[i] = events[i]->otherEvent->pos >= 0 ? events[i]->otherEvent->pos : i;
    for (int i = 0; i < count; ++i) events[i]->pos = partner[i];

    Geometries rings;
    std::vector<int> depths;
    std::vector<bool> nested;
    std::vector<bool> visited(count, false);
    for (int i = 0; i < count; ++i) {
        if (visited[i]) continue;
        const int ringNumber = static_cast<int>(rings.size());
        int depth = 0;
        bool isNested = false;
        if (const SweepEvent* lower = events[i]->prevInResult;
            lower && lower->contourId >= 0 && lower->contourId < ringNumber) {
            const int below = lower->contourId;
            if (!lower->resultInOut) {
                depth = depths[below] + 1;
                isNested = true;
            } else if (nested[below]) {
                depth = depths[below];
                isNested = true;
            }
        }

        Ring ring{events[i]->point};
        int at = i;
        while (at >= i) {
            SweepEvent* event = events[at];
            visited[at] = true;
            SweepEvent* leftEnd = event->left ? event : event->otherEvent;
            leftEnd->resultInOut = !event->left;
            leftEnd->contourId = ringNumber;
            at = event->pos;
            visited[at] = true;
            ring.push_back(events[at]->point);
            at = nextUnvisited(events, visited, at, i);
        }
        const int end = at == -1 ? i : at;
        visited[end] = visited[events[end]->pos] = true;
        events[end]->otherEvent->resultInOut = true;
        events[end]->otherEvent->contourId = ringNumber;

        if (depth % 2 == 1) std::ranges::reverse(ring);
        rings.emplace_back(std::move(ring));
        depths.push_back(depth);
        nested.push_back(isNested);
    }
    std::erase_if(rings, [](const Geometry& ring) { return flat(ring.ring()); });
    return rings;
}

}  // namespace dz::polygon
