#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "skeleton/data/definitions.h"

namespace dz {

class Animation;
class TrackEntry;

using TrackEntryRef = std::shared_ptr<TrackEntry>;
using TrackListener = std::function<void(TrackEntry&)>;
using TrackEventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

/// What can be heard of one entry, or of all the entries of an animation state. A listener may start and stop
/// animations.
struct TrackListeners {
    TrackListener onStart;      ///< It has become its track's current entry.
    TrackListener onInterrupt;  ///< Another has taken its place.
    TrackListener onEnd;        ///< It poses the skeleton no more.
    TrackListener onDispose;    ///< The state has let go of it, whether or not it ever started.
    TrackListener onComplete;   ///< It has reached its end; when looping, each time.
    TrackEventListener onEvent;
};

/// One playing of an animation on a track. The animation state shares it with whoever started it, who may change it at
/// any time, also after it has ended. Times are in seconds.
class TrackEntry : public TrackListeners {
public:
    TrackEntry(int trackIndex, std::shared_ptr<const Animation> animation, bool loop);

    /// The playhead: the track time, wrapped or clamped into the part of the animation that is played.
    double animationTime() const;
    /// Jumps to a track time. Events fire again from there on, those at that very time included, and the jump itself
    /// is no completion.
    void seek(double time);
    /// How far it has taken over from `mixingFrom`, 0..1.
    double mixProgress() const;

    std::shared_ptr<const Animation> animation;
    int trackIndex;
    bool loop;
    /// While current, what is left to wait. While queued, the track time of its forerunner at which it starts.
    double delay = 0;
    double timeScale = 1;
    double alpha = 1;

    double trackTime = 0;
    double trackEnd = std::numeric_limits<double>::infinity();  ///< The track time at which it frees its track.
    double animationStart = 0;
    double animationEnd;

    double mixTime = 0;
    double mixDuration = 0;
    // Until its successor's mix progress reaches these, it still fires events and shows its attachments and order.
    double eventThreshold = 0;
    double attachmentThreshold = 0;
    double drawOrderThreshold = 0;

    TrackEntryRef mixingFrom;
    TrackEntryRef next;

private:
    friend class AnimationState;
    friend class TrackMixer;

    double playedLength() const { return animationEnd - animationStart; }
    double animationTimeAt(double time) const;
    /// Whether the animation, or a loop of it, has come to its end since the last notices.
    bool hasJustCompleted() const;

    double trackLast_ = -1;  ///< The track time up to which notices have been given.
    bool hasBeenApplied_ = false;
    std::vector<std::optional<double>> lastTurns_;  ///< For each timeline; see Posing::lastTurn.
};

}  // namespace dz
