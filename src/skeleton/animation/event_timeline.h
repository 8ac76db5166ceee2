#pragma once

#include "skeleton/animation/timeline.h"

namespace dz {

/// Events to fire. It poses nothing.
class EventTimeline : public StepTimeline<SkeletonEventRef> {
public:
    EventTimeline() : StepTimeline(TimelineType::Event, 0) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;

    void addFrame(const SkeletonEventRef& event) { StepTimeline::addFrame(event->time, event); }
    const std::vector<SkeletonEventRef>& events() const { return frames_; }
    /// Appends the events that the playhead has passed, in the order of passing: those after `lastTime`, up to and
    /// including `time`. A playhead that has gone the wrong way has wrapped round the end.
    void fire(const Posing& posing) const;
};

}  // namespace dz
