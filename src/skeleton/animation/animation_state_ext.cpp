/*
 * Gives the inherited tracks further ways to start, order and advance entries, and builds
 * animations from single frames of others. The track calls share the base class's tracks and
 * notice queue, so its apply() poses and ends their entries. updateEntry() takes the place of
 * update(): calling both for one frame would advance the tracks twice. generateAnimation() reads
 * each pick through parseMeta(), copies the matching keys into new timelines with a Copier, and
 * registers the result with the skeleton data.
 */
#include "skeleton/animation/animation_state_ext.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/error.h"
#include "skeleton/animation/animation.h"
#include "skeleton/animation/bone_timelines.h"
#include "skeleton/animation/constraint_timelines.h"
#include "skeleton/animation/event_timeline.h"
#include "skeleton/animation/slot_timelines.h"

namespace dz {
namespace {

using Key = std::pair<TimelineType, int>;

/// Where a picked value lands: the new timeline, made on first use, at frame `index` or appended.
struct Copier {
    // Keyed by kind and target, so that frames of different animations which move the same bone in
    // the same way end up in one timeline.
    std::map<Key, std::shared_ptr<Timeline>>& made;
    std::vector<TimelineRef>& order;
    int counter;
    double time;

    template <class T, class... Arguments>
    T& target(const Timeline& source, Arguments... arguments) {
        std::shared_ptr<Timeline>& slot = made[{source.type, source.target}];
        if (!slot) {
            slot = std::make_shared<T>(arguments...);
            order.push_back(slot);
        }
        return static_cast<T&>(*slot);
    }

    // A timeline that was missing from earlier picks has fewer frames than `counter`. First met at
    // the third pick, it gets min(2, 0) = 0, so its frames leave no gap.
    int indexIn(const Timeline& timeline) const { return std::min(counter, timeline.getFrameCount()); }
};

// Answers false both for another kind of timeline and for one without this frame, so that calls
// can be chained with ||.
template <class T>
bool copyNumbers(const Timeline& source, int frame, Copier& copier) {
    const auto* from = dynamic_cast<const T*>(&source);
    if (!from) return false;
    const auto values = from->getFrameValue(frame);
    if (!values) return false;
    T& to = copier.target<T>(source, source.target);
    to.setFrame(copier.indexIn(to), copier.time, *values);
    return true;
}

}  // namespace

void AnimationStateExt::updateEntry(double seconds) {
    const double delta = seconds * timeScale;
    for (auto at = tracks_.begin(); at != tracks_.end();) {
        const TrackEntryRef entry = (at++)->second;
        double step = delta * entry->timeScale;
        // A delayed entry stands still: advanced while it waits, it would start part-way through its animation, or
        // hand over to its successor before it was ever shown. The step that ends the wait is not lost either, or
        // the entry would lag a frame behind the clock for good.
        if (entry->delay > 0) {
            entry->delay -= step;
            if (entry->delay > 0) continue;
            // What is left of the time once the delay is over.
            step = -std::exchange(entry->delay, 0);
        }
        // The handover goes by the time before this step, so it comes one call after the delay was
        // passed. With a successor due at 1 and steps of 0.1 at scale 1, one call takes the track
        // from 0.95 to 1.05; the next finds 0.05 past and starts the successor at 0.15.
        const double trackLast = entry->trackTime;
        if (const TrackEntryRef next = entry->next) {
            const double past = trackLast - next->delay;
            if (past >= 0) {
                next->delay = 0;
                next->trackTime = past + delta * next->timeScale;
                entry->trackTime += step;
                // Unlinked because the old entry may live on as mixingFrom, where it must not hold
                // on to its successor.
                entry->next = nullptr;
                setCurrent(next);
                // The `continue` below skips the general loop, so the cross-fades are advanced
                // here, down to the last entry that still fades from another.
                for (TrackEntry* fading = next.get(); fading && fading->mixingFrom; fading = fading->mixingFrom.get()) {
                    fading->mixTime += step;
                }
                continue;
            }
        } else if (trackLast >= entry->trackEnd && !entry->mixingFrom) {
            freeTrack(entry->trackIndex);
            continue;
        }
        // Fading entries run at their own time scale, but the cross-fades go by the current
        // entry's scaled step, unlike in update().
        for (TrackEntry* fading = entry.get(); fading; fading = fading->mixingFrom.get()) {
            if (fading != entry.get()) fading->trackTime += delta * fading->timeScale;
            fading->mixTime += step;
        }
        entry->trackTime += step;
    }
}

TrackEntryRef AnimationStateExt::setAnimation2(AnimationRef animation, bool loop) {
    require(animation != nullptr, "animation cannot be null.");
    return std::make_shared<TrackEntry>(0, std::move(animation), loop);
}

TrackEntryRef AnimationStateExt::setAnimationByName2(int track, std::string_view name, bool loop,
                                                     TrackListener onStart) {
    // Without a forerunner no cross-fade time is looked up. An unknown name throws here, before
    // the track is touched.
    TrackEntryRef entry = makeEntry(track, requireAnimation(name), loop, nullptr);
    entry->onStart = std::move(onStart);
    // Goes around setCurrent(), which would note an interruption and might keep the old entry as
    // mixingFrom. The old entry's end and the disposal of its queue are noted ahead of onStart.
    if (const auto old = tracks_.find(track); old != tracks_.end()) {
        const TrackEntryRef replaced = old->second;
        tracks_.erase(old);
        endChain(replaced);
        dropQueue(*replaced);
    }
    tracks_[track] = entry;
    note(entry, &TrackListeners::onStart);
    drain();
    return entry;
}

TrackEntryRef AnimationStateExt::insertAnimation(int track, AnimationRef animation, bool loop, double delay) {
    require(animation != nullptr, "animation cannot be null.");
    const TrackEntryRef current = getCurrent(track);
    TrackEntryRef entry = makeEntry(track, std::move(animation), loop, current.get());
    if (current) {
        if (TrackEntryRef queued = std::exchange(current->next, nullptr)) {
            const double length = entry->animationEnd - entry->animationStart;
            // A length of nothing: the queued entry follows as soon as the cross-fade allows.
            const double lengths = length > 0 ? length * (1 + std::floor(entry->trackTime / length)) : 0;
            // A new entry of 2 seconds and a cross-fade of 0.3 give a delay of 1.7, counted on the
            // new entry's track. It replaces the delay that the queued entry had; those behind it
            // keep theirs.
            queued->delay = std::max(lengths - data.getMix(entry->animation->name, queued->animation->name), 0.0);
            entry->next = std::move(queued);
        }
    }
    setCurrent(entry);
    entry->delay = delay;
    drain();
    return entry;
}

TrackEntryRef AnimationStateExt::insertAnimationByName(int track, std::string_view name, bool loop, double delay) {
    return insertAnimation(track, requireAnimation(name), loop, delay);
}

TrackEntryRef AnimationStateExt::setAnimationReverseByName(int track, std::string_view name, bool loop) {
    // The reverse is made anew for each call and its name ends in "_reverse", so a cross-fade time
    // has to be set under that name, such as "walk_reverse".
    return setAnimation(track, std::make_shared<AnimationReverse>(*requireAnimation(name)), loop);
}

TrackEntryRef AnimationStateExt::addAnimationReverseByName(int track, std::string_view name, bool loop, double delay) {
    return addAnimation(track, std::make_shared<AnimationReverse>(*requireAnimation(name)), loop, delay);
}

// "walk-12" gives walk and 12, and "walk--7-x" gives walk and 7. "walk", "walk-" and "walk-3a"
// give frame 1, as does a number too large for an int. The name ends at the first dash, so an
// animation with a dash in its name cannot be picked.
std::pair<std::string, int> AnimationStateExt::parseMeta(std::string_view meta) {
    const std::size_t dash = meta.find('-');
    std::string name(meta.substr(0, dash));
    int frame = 1;
    if (dash != std::string_view::npos) {
        std::string_view rest = meta.substr(dash);
        rest.remove_prefix(std::min(rest.find_first_not_of('-'), rest.size()));
        rest = rest.substr(0, rest.find('-'));
        int number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error == std::errc{} && end == rest.data() + rest.size() && !rest.empty()) frame = number;
    }
    return {std::move(name), frame};
}

AnimationRef AnimationStateExt::generateAnimation(const std::string& name, const std::vector<GeneratedFrame>& frames,
                                                  const GenerateOptions& options) {
    const double fx = options.flipX ? -1 : 1;
    const double fy = options.flipY ? -1 : 1;
    std::map<Key, std::shared_ptr<Timeline>> made;
    std::vector<TimelineRef> order;
    int counter = 0;
    for (const GeneratedFrame& picked : frames) {
        const auto [animationName, frameNumber] = parseMeta(picked.meta);
        const AnimationRef source = skeletonData_->findAnimationInDict(animationName);
        if (!source) continue;
        const int frame = frameNumber - 1;
        Copier copier{made, order, counter, picked.time * FRAME_TIME};
        bool gave = false;
        for (const TimelineRef& timeline : source->timelines) {
            bool copied = false;
            if (const auto* translate = dynamic_cast<const TranslateTimeline*>(timeline.get())) {
                std::optional<std::array<double, 2>> values = translate->getFrameValue(frame);
                if (values) {
                    double& x = (*values)[0];
                    double& y = (*values)[1];
                    // For the root bone the move is added before the flip: 5 plus 3 under flipX
                    // gives -8.
                    if (translate->target == 0) {
                        x = fx * (x + picked.translate.x);
                        y = fy * (y + picked.translate.y);
                    }
                    // The limit needs the three options together and a move other than zero. It is
                    // applied to the move plus the offset, and the offset is taken off again
                    // afterwards.
                    if (options.boneIdx && translate->target == *options.boneIdx && options.radius && options.offset &&
                        (x != 0 || y != 0)) {
                        const double radius = (options.radius->x + options.radius->y) / 2;
                        const Vec2 offset = *options.offset;
                        const Vec2 moved{x + offset.x, y + offset.y};
                        if (moved.length() > radius) {
                            // With a radius of 10 and no offset, a move of (30, 40) is shortened
                            // to (6, 8), which flipX turns into (-6, 8).
                            const Vec2 kept = moved.normalized() * radius;
                            x = (fx < 0 ? -kept.x : kept.x) - offset.x;
                            y = kept.y - offset.y;
                        } else if (fx < 0) {
                            // Mirrors around the offset: with an offset of 2, a move of 3 stands
                            // at 5, and the new move of -7 puts it at -5.
                            x = -(x + offset.x) - offset.x;
                        }
                    }
                    auto& to = copier.target<TranslateTimeline>(*translate, translate->target);
                    to.setFrame(copier.indexIn(to), copier.time, *values);
                    copied = true;
                }
            } else if (const auto* attachment = dynamic_cast<const AttachmentTimeline*>(timeline.get())) {
                if (const auto* value = attachment->getFrameValue(frame)) {
                    auto& to = copier.target<AttachmentTimeline>(*attachment, attachment->target);
                    to.setFrame(copier.indexIn(to), copier.time, *value);
                    copied = true;
                }
            } else if (const auto* drawOrder = dynamic_cast<const DrawOrderTimeline*>(timeline.get())) {
                if (const auto* value = drawOrder->getFrameValue(frame)) {
                    auto& to = copier.target<DrawOrderTimeline>(*drawOrder);
                    to.setFrame(copier.indexIn(to), copier.time, *value);
                    copied = true;
                }
            } else if (const auto* events = dynamic_cast<const EventTimeline*>(timeline.get())) {
                if (const auto* value = events->getFrameValue(frame)) {
                    // A copy, because the source animation keeps using its own event and the time
                    // has to change.
                    auto event = std::make_shared<SkeletonEvent>(**value);
                    event->time = copier.time;
                    auto& to = copier.target<EventTimeline>(*events);
                    to.setFrame(copier.indexIn(to), copier.time, std::move(event));
                    copied = true;
                }
            } else {
                copied = copyNumbers<RotateTimeline>(*timeline, frame, copier) ||
                         copyNumbers<ScaleTimeline>(*timeline, frame, copier) ||
                         copyNumbers<ShearTimeline>(*timeline, frame, copier) ||
                         copyNumbers<ColorTimeline>(*timeline, frame, copier) ||
                         copyNumbers<TwoColorTimeline>(*timeline, frame, copier) ||
                         copyNumbers<IkConstraintTimeline>(*timeline, frame, copier) ||
                         copyNumbers<TransformConstraintTimeline>(*timeline, frame, copier) ||
                         copyNumbers<PathConstraintPositionTimeline>(*timeline, frame, copier) ||
                         copyNumbers<PathConstraintSpacingTimeline>(*timeline, frame, copier) ||
                         copyNumbers<PathConstraintMixTimeline>(*timeline, frame, copier);
            }
            gave = gave || copied;
        }
        // A pick that gave nothing takes no index, which keeps the frames consecutive.
        if (gave) ++counter;
    }
    // The last time in each timeline counts as its latest, so the picks should come in rising
    // order of time. If no key was copied, the result has no timelines and a duration of 0, and is
    // registered all the same.
    double duration = 0;
    for (const TimelineRef& timeline : order) {
        if (!timeline->times().empty()) duration = std::max(duration, timeline->times().back());
    }
    auto animation = std::make_shared<Animation>(name, std::move(order), duration);
    // Made at run time, it joins the data that every skeleton of the file shares, as the file's animations do.
    std::const_pointer_cast<SkeletonData>(skeletonData_)->addAnimation(animation);
    return animation;
}

}  // namespace dz
