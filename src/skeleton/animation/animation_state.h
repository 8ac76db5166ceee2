#pragma once

#include <deque>
#include <map>

#include "engine/core/owner.h"
#include "skeleton/animation/timeline.h"
#include "skeleton/animation/track_entry.h"
#include "skeleton/data/skeleton_data.h"

namespace dz {

/// How long each animation takes to cross-fade into each other one, in seconds; 0 unless set.
class AnimationStateData {
public:
    void setMix(const std::string& from, const std::string& to, double duration) { durations_[{from, to}] = duration; }
    double getMix(const std::string& from, const std::string& to) const;

private:
    std::map<std::pair<std::string, std::string>, double> durations_;
};

/// Plays animations on numbered tracks, queues them and cross-fades between them. Times are in seconds.
///
/// Listeners hear of things once the call that caused them has done its work, in order, an entry's own listener before
/// the state's. What a listener starts or stops takes effect at once, and is heard of after all that was due already.
class AnimationState : public TrackListeners {
public:
    static constexpr int LAST_TRACK = 10000;

    /// Once `owner` has expired no listener is called.
    explicit AnimationState(SkeletonDataRef skeletonData, const Owner* owner = nullptr);

    void update(double seconds);
    /// Poses the skeleton. A finished animation holds its last pose until it is replaced or cleared.
    void apply(Skeleton& skeleton);

    /// Drops the track's queue and cross-fades from its current entry. Throws for an unknown name.
    TrackEntryRef setAnimation(int track, std::string_view name, bool loop = false);
    TrackEntryRef setAnimation(int track, AnimationRef animation, bool loop = false);
    /// Queues it to start `delay` after the track's last entry has started. A delay of 0 or less counts from the time
    /// that lets the cross-fade end with that entry, or with its present loop.
    TrackEntryRef addAnimation(int track, std::string_view name, bool loop = false, double delay = 0);
    TrackEntryRef addAnimation(int track, AnimationRef animation, bool loop = false, double delay = 0);
    /// Fades to the setup pose, and then frees the track.
    TrackEntryRef setEmptyAnimation(int track, double mixDuration);
    void setEmptyAnimations(double mixDuration);
    /// Frees the track at once and leaves the pose as it is.
    void clearTrack(int track);
    void clearTracks();

    TrackEntryRef getCurrent(int track) const;
    const std::map<int, TrackEntryRef>& tracks() const { return tracks_; }

    AnimationStateData data;
    double timeScale = 1;

protected:
    struct Notice {
        TrackEntryRef entry;
        TrackListener TrackListeners::*kind;  ///< Null for an event.
        SkeletonEventRef event;
    };

    AnimationRef requireAnimation(std::string_view name) const;
    TrackEntryRef makeEntry(int track, AnimationRef animation, bool loop, const TrackEntry* forerunner) const;
    TrackEntryRef replaceCurrent(int track, AnimationRef animation, bool loop);
    TrackEntryRef fadeOut(int track, double mixDuration);
    void setCurrent(const TrackEntryRef& entry);
    void advanceTrack(TrackEntryRef current, double seconds);
    void freeTrack(int track);
    void dropQueue(TrackEntry& entry);
    void endChain(TrackEntryRef entry);
    void noteTrackProgress(const TrackEntryRef& current);
    void noteProgress(const TrackEntryRef& entry);
    void note(const TrackEntryRef& entry, TrackListener TrackListeners::*kind);
    void drain();

    SkeletonDataRef skeletonData_;
    const Owner* owner_;
    std::map<int, TrackEntryRef> tracks_;
    std::deque<Notice> notices_;
    bool isDraining_ = false;
};

}  // namespace dz
