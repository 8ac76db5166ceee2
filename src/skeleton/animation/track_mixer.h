#pragma once

#include "skeleton/animation/timeline.h"
#include "skeleton/animation/track_entry.h"

namespace dz {

/// Poses a skeleton with the tracks of one frame, lowest first.
///
/// The entries of a track form a chain of cross-fades, and each has a share of the result: the newest its mix
/// progress, the one before its own progress of what is left, and so on. The share of an entry that does not key a
/// property goes to what lies below: a lower track, or the setup pose. Properties that nobody keys are not touched.
class TrackMixer {
public:
    explicit TrackMixer(Skeleton& skeleton) : skeleton_(skeleton) {}

    void applyTrack(TrackEntry& current);

private:
    /// An entry's place in its chain, seen from the newest end.
    struct Link {
        TrackEntry& entry;
        double share;
        const Link* newer;
    };

    void applyChain(TrackEntry& entry, double remainingShare, const Link* newer);
    void applyEntry(const Link& link);
    static double weightOf(const Link& link, const TimelineProperty& property);
    MixBlend blendFor(const TimelineProperty& property, size_t posedBefore) const;

    Skeleton& skeleton_;
    std::vector<TimelineProperty> posed_;
    size_t posedByLowerTracks_ = 0;
};

}  // namespace dz
