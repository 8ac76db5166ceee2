#include "skeleton/animation/event_timeline.h"

#include <limits>

namespace dz {

void EventTimeline::apply(Skeleton& /*skeleton*/, const Posing& posing) const {
    fire(posing);
}

void EventTimeline::fire(const Posing& posing) const {
    if (!posing.firedEvents) return;
    // With all times negated and the keys taken from the last, a playhead that runs downwards is like any other.
    const double way = posing.isReversed ? -1 : 1;
    const auto pass = [&](double from, double to) {
        for (size_t i = 0; i < frames_.size(); ++i) {
            const SkeletonEventRef& event = frames_[posing.isReversed ? frames_.size() - 1 - i : i];
            if (event->time * way > from && event->time * way <= to) posing.firedEvents->push_back(event);
        }
    };

    const double from = posing.lastTime * way, to = posing.time * way;
    if (from <= to) return pass(from, to);
    constexpr double ENDLESS = std::numeric_limits<double>::infinity();
    pass(from, ENDLESS);
    pass(-ENDLESS, to);
}

}  // namespace dz
