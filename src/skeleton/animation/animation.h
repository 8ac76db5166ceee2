#pragma once

#include "skeleton/animation/timeline.h"

namespace dz {

using TimelineRef = std::shared_ptr<const Timeline>;

/// A named list of timelines. Skeleton data and track entries share it, so to change one that is in use, clone it.
class Animation {
public:
    Animation(std::string name, std::vector<TimelineRef> timelines, double duration)
        : name(std::move(name)), timelines(std::move(timelines)), duration(duration) {}

    static std::shared_ptr<Animation> createEmpty(std::string name);
    /// Has a list of its own, of the same timelines.
    static std::shared_ptr<Animation> clone(const Animation& animation);

    /// Poses the skeleton with every timeline in turn. When looping, times beyond the duration wrap.
    void apply(Skeleton& skeleton, Posing posing, bool loop = false) const;
    /// The events that a playhead passes after `lastTime`, up to and including `time`.
    std::vector<SkeletonEventRef> eventsBetween(double lastTime, double time) const;
    /// The request as the timelines must get it: for a reversed animation, with its times mirrored.
    Posing forTimelines(Posing posing) const;

    bool hasTimeline(const TimelineProperty& property) const;
    std::vector<TimelineRef> getTimelines(TimelineType type) const;

    std::string name;
    std::vector<TimelineRef> timelines;
    double duration;  ///< Seconds.
    bool isReversed = false;
};

/// Another animation played from its end to its start. Its events fire in reverse order.
class AnimationReverse : public Animation {
public:
    explicit AnimationReverse(const Animation& source);
};

}  // namespace dz
