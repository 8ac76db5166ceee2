/*
 * Advances track entries through time, mixes them onto a skeleton and reports what happened. Each
 * track holds one current entry; its `next` links lead to the queue, its `mixingFrom` links back
 * to the entries still fading out. update() moves the clocks and makes handovers, then apply()
 * poses, notes events and completions, and lets go of what has faded or ended. Changes are put
 * down as notices in one shared queue, which the public calls that change tracks empty through
 * drain() once their work is done.
 */
#include "skeleton/animation/animation_state.h"

#include <algorithm>

#include "skeleton/animation/animation.h"
#include "skeleton/animation/track_mixer.h"

namespace dz {
namespace {

constexpr const char* EMPTY_ANIMATION_NAME = "<empty>";

/// The track time at which the entry, or its present loop, comes to its end.
double nextEndOf(const TrackEntry& entry) {
    const double length = entry.animationEnd - entry.animationStart;
    // In a loop of 2 seconds at track time 5, the present loop ends at (2 + 1) * 2 = 6.
    if (entry.loop && length > 0) return (std::floor(entry.trackTime / length) + 1) * length;
    return std::max(length, entry.trackTime);
}

/// Calls a copy, since a listener may replace itself.
template <class Listener, class... Args>
void tell(Listener listener, Args&... args) {
    if (listener) listener(args...);
}

}  // namespace

double AnimationStateData::getMix(const std::string& from, const std::string& to) const {
    const auto found = durations_.find({from, to});
    return found != durations_.end() ? found->second : 0;
}

AnimationState::AnimationState(SkeletonDataRef skeletonData, const Owner* owner)
    : skeletonData_(std::move(skeletonData)), owner_(owner) {}

void AnimationState::update(double seconds) {
    for (const auto& [track, current] : tracks_) advanceTrack(current, seconds * timeScale);
    drain();
}

void AnimationState::advanceTrack(TrackEntryRef current, double seconds) {
    if (current->delay > 0) {
        current->delay -= seconds * current->timeScale;
        if (current->delay > 0) return;
        // The delay is counted in track time, so the surplus is divided by the time scale to get
        // seconds. A delay of 0.5 at scale 2 with a step of 0.4 overshoots by 0.3, which leaves
        // 0.15 seconds to play.
        seconds = -std::exchange(current->delay, 0) / current->timeScale;
    }
    // Fading entries run along with the current one, each at its own speed, while the cross-fades
    // go by time that no entry's time scale touches.
    const auto run = [&current](double span) {
        for (TrackEntry* entry = current.get(); entry; entry = entry->mixingFrom.get()) {
            entry->trackTime += span * entry->timeScale;
            entry->mixTime += span;
        }
    };
    // One long step may pass several entries. At time scale 1, with the track at 0.9, a successor
    // due at 1 and a step of 0.3, the entry runs 0.1 and hands over, and the successor gets the
    // remaining 0.2.
    while (current->next && current->trackTime + seconds * current->timeScale >= current->next->delay) {
        const double wait = std::max(current->next->delay - current->trackTime, 0.0);
        const double untilHandover = wait > 0 ? wait / current->timeScale : 0;
        run(untilHandover);
        seconds -= untilHandover;
        // Rounding must not cost an entry the completion that is due at the very moment of the handover.
        current->trackTime = std::max(current->trackTime, current->next->delay);
        // Comes before setCurrent(), so that the last events and the completion are heard ahead of
        // the interruption.
        noteProgress(current);

        current = std::exchange(current->next, nullptr);
        current->delay = 0;
        setCurrent(current);
    }
    run(seconds);
}

void AnimationState::apply(Skeleton& skeleton) {
    TrackMixer mixer(skeleton);
    for (auto at = tracks_.begin(); at != tracks_.end();) {
        // The iterator moves on first, because freeTrack() erases this element.
        const TrackEntryRef current = (at++)->second;
        if (current->delay > 0) continue;
        mixer.applyTrack(*current);
        noteTrackProgress(current);
        if (current->trackTime >= current->trackEnd && !current->mixingFrom && !current->next)
            freeTrack(current->trackIndex);
    }
    drain();
}

void AnimationState::noteTrackProgress(const TrackEntryRef& current) {
    // Fading entries are noted before the current one. Once a cross-fade is complete, everything
    // behind it is ended, and the emptied link stops the loop.
    for (TrackEntry* entry = current.get(); entry && entry->mixingFrom; entry = entry->mixingFrom.get()) {
        if (entry->mixProgress() < entry->mixingFrom->eventThreshold) noteProgress(entry->mixingFrom);
        if (entry->mixProgress() >= 1) endChain(std::exchange(entry->mixingFrom, nullptr));
    }
    noteProgress(current);
}

void AnimationState::noteProgress(const TrackEntryRef& entry) {
    const auto noteEvents = [&](double lastTrackTime, double time) {
        const double lastTime = entry->animationTimeAt(lastTrackTime);
        if (lastTime >= time) return;
        for (SkeletonEventRef& event : entry->animation->eventsBetween(lastTime, time))
            notices_.push_back({entry, nullptr, std::move(event)});
    };
    // A 2-second loop that goes from animation time 1.8 to 0.3 is told in two parts: events up to
    // 2, then onComplete, then events up to 0.3. The second part starts from -1 because the lower
    // bound is exclusive and an event at 0 must count.
    if (entry->hasJustCompleted()) {
        noteEvents(entry->trackLast_, entry->animationEnd);
        note(entry, &TrackListeners::onComplete);
        if (entry->loop && entry->playedLength() > 0) noteEvents(-1, entry->animationTime());
    } else {
        noteEvents(entry->trackLast_, entry->animationTime());
    }
    entry->trackLast_ = entry->trackTime;
}

TrackEntryRef AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    return setAnimation(track, requireAnimation(name), loop);
}

TrackEntryRef AnimationState::setAnimation(int track, AnimationRef animation, bool loop) {
    TrackEntryRef entry = replaceCurrent(track, std::move(animation), loop);
    drain();
    return entry;
}

TrackEntryRef AnimationState::addAnimation(int track, std::string_view name, bool loop, double delay) {
    return addAnimation(track, requireAnimation(name), loop, delay);
}

TrackEntryRef AnimationState::addAnimation(int track, AnimationRef animation, bool loop, double delay) {
    TrackEntryRef last = getCurrent(track);
    while (last && last->next) last = last->next;

    TrackEntryRef entry = makeEntry(track, std::move(animation), loop, last.get());
    // A queued entry's delay is a track time of its forerunner. If the present loop ends at 6 and
    // the cross-fade takes 0.2, a delay of 0 puts the handover at 5.8.
    entry->delay = last && delay <= 0 ? nextEndOf(*last) - entry->mixDuration + delay : delay;
    if (last) {
        last->next = entry;
    } else {
        setCurrent(entry);
    }
    drain();
    return entry;
}

TrackEntryRef AnimationState::setEmptyAnimation(int track, double mixDuration) {
    TrackEntryRef entry = fadeOut(track, mixDuration);
    drain();
    return entry;
}

void AnimationState::setEmptyAnimations(double mixDuration) {
    for (const auto& [track, current] : tracks_) fadeOut(track, mixDuration);
    drain();
}

void AnimationState::clearTrack(int track) {
    // freeTrack() needs the track to exist, since a missing key would give it an empty node, which
    // has no mapped value.
    if (tracks_.contains(track)) freeTrack(track);
    drain();
}

void AnimationState::clearTracks() {
    while (!tracks_.empty()) freeTrack(tracks_.begin()->first);
    drain();
}

TrackEntryRef AnimationState::getCurrent(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() ? found->second : nullptr;
}

AnimationRef AnimationState::requireAnimation(std::string_view name) const {
    AnimationRef animation = skeletonData_->findAnimation(name);
    require(animation, "Animation not found: {}", name);
    return animation;
}

TrackEntryRef AnimationState::makeEntry(int track, AnimationRef animation, bool loop,
                                        const TrackEntry* forerunner) const {
    require(track >= 0 && track <= LAST_TRACK, "there is no animation track {}", track);
    auto entry = std::make_shared<TrackEntry>(track, std::move(animation), loop);
    if (forerunner) entry->mixDuration = data.getMix(forerunner->animation->name, entry->animation->name);
    return entry;
}

TrackEntryRef AnimationState::replaceCurrent(int track, AnimationRef animation, bool loop) {
    const TrackEntryRef current = getCurrent(track);
    // Made first, as it throws for a bad track number and nothing may have changed by then.
    TrackEntryRef entry = makeEntry(track, std::move(animation), loop, current.get());
    if (current) dropQueue(*current);
    setCurrent(entry);
    return entry;
}

TrackEntryRef AnimationState::fadeOut(int track, double mixDuration) {
    TrackEntryRef entry = replaceCurrent(track, Animation::createEmpty(EMPTY_ANIMATION_NAME), false);
    // The track ends together with the fade, so that apply() can free it then.
    entry->mixDuration = entry->trackEnd = mixDuration;
    return entry;
}

// The notices come in the order onInterrupt, then onEnd and onDispose if the old entry was not
// applied, then onStart. Telling them is left to the caller's drain().
void AnimationState::setCurrent(const TrackEntryRef& entry) {
    if (const TrackEntryRef old = std::exchange(tracks_[entry->trackIndex], entry)) {
        note(old, &TrackListeners::onInterrupt);
        // An entry that was never seen is no place to fade from, but what it was to fade from still is.
        entry->mixingFrom = old->hasBeenApplied_ ? old : std::exchange(old->mixingFrom, nullptr);
        if (!old->hasBeenApplied_) endChain(old);
    }
    note(entry, &TrackListeners::onStart);
}

void AnimationState::freeTrack(int track) {
    const TrackEntryRef current = tracks_.extract(track).mapped();
    endChain(current);
    dropQueue(*current);
}

void AnimationState::dropQueue(TrackEntry& entry) {
    // Queued entries have not started, so they hear of their disposal but of no end.
    for (TrackEntryRef queued = std::move(entry.next); queued; queued = std::exchange(queued->next, nullptr))
        note(queued, &TrackListeners::onDispose);
}

void AnimationState::endChain(TrackEntryRef entry) {
    for (; entry; entry = std::exchange(entry->mixingFrom, nullptr)) {
        note(entry, &TrackListeners::onEnd);
        note(entry, &TrackListeners::onDispose);
    }
}

void AnimationState::note(const TrackEntryRef& entry, TrackListener TrackListeners::*kind) {
    notices_.push_back({entry, kind, nullptr});
}

void AnimationState::drain() {
    // A listener may call back into the state. The nested call returns here and leaves its notices
    // to the loop that is already running.
    if (std::exchange(isDraining_, true)) return;
    struct Finish {
        bool& isDraining;
        ~Finish() { isDraining = false; }
    } finish{isDraining_};

    while (!notices_.empty()) {
        const Notice notice = std::move(notices_.front());
        notices_.pop_front();
        for (const TrackListeners* listeners : std::array<const TrackListeners*, 2>{notice.entry.get(), this}) {
            // Asked before each listener, as the one before may have ended the owner. Notices are
            // used up even when nobody is called.
            if (owner_ && !owner_->isAlive()) break;
            if (notice.event) {
                tell(listeners->onEvent, *notice.entry, *notice.event);
            } else {
                tell(listeners->*notice.kind, *notice.entry);
            }
        }
    }
}

}  // namespace dz
