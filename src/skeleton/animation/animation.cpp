/*
 * Poses a skeleton from a list of timelines at one moment, or collects the events between two
 * moments. Both paths send their times through forTimelines(), so a reversed animation needs no
 * timelines of its own: it shares its source's and reads them at mirrored times.
 */
#include "skeleton/animation/animation.h"

#include <algorithm>

#include "foundation/math/numbers.h"
#include "skeleton/animation/event_timeline.h"

namespace dz {

std::shared_ptr<Animation> Animation::createEmpty(std::string name) {
    return std::make_shared<Animation>(std::move(name), std::vector<TimelineRef>(), 0);
}

std::shared_ptr<Animation> Animation::clone(const Animation& animation) {
    return std::make_shared<Animation>(animation);
}

void Animation::apply(Skeleton& skeleton, Posing posing, bool loop) const {
    if (loop && duration > 0) {
        // With a duration of 2, a time of 5 becomes 1 and a last time of 3.5 becomes 1.5. A last
        // time of 0 or below is left as it is.
        posing.time = floorMod(posing.time, duration);
        if (posing.lastTime > 0) posing.lastTime = floorMod(posing.lastTime, duration);
    }
    // Mirroring has to follow the wrap: in reverse, with a duration of 2, a looping time of 2.5
    // wraps to 0.5 and is read at 1.5.
    posing = forTimelines(posing);
    for (const TimelineRef& timeline : timelines) timeline->apply(skeleton, posing);
}

std::vector<SkeletonEventRef> Animation::eventsBetween(double lastTime, double time) const {
    std::vector<SkeletonEventRef> events;
    const Posing posing = forTimelines({.lastTime = lastTime, .time = time, .firedEvents = &events});
    for (const TimelineRef& timeline : timelines) {
        if (timeline->type == TimelineType::Event) static_cast<const EventTimeline&>(*timeline).fire(posing);
    }
    return events;
}

Posing Animation::forTimelines(Posing posing) const {
    if (!isReversed) return posing;
    posing.lastTime = duration - posing.lastTime;
    posing.time = duration - posing.time;
    posing.isReversed = true;
    return posing;
}

bool Animation::hasTimeline(const TimelineProperty& property) const {
    return std::ranges::find(timelines, property, &Timeline::property) != timelines.end();
}

std::vector<TimelineRef> Animation::getTimelines(TimelineType type) const {
    std::vector<TimelineRef> found;
    std::ranges::copy_if(timelines, std::back_inserter(found), [type](const auto& each) { return each->type == type; });
    return found;
}

AnimationReverse::AnimationReverse(const Animation& source)
    : Animation(source.name + "_reverse", source.timelines, source.duration) {
    isReversed = true;
}

}  // namespace dz
