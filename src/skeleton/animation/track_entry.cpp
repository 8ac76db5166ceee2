/*
 * Turns an entry's running track time into a time within its animation, and tells how far its fade
 * has come and whether an end was passed. The completion test compares trackTime with trackLast_,
 * so seek has to move both.
 */
#include "skeleton/animation/track_entry.h"

#include <algorithm>

#include "foundation/math/numbers.h"
#include "skeleton/animation/animation.h"

namespace dz {
namespace {

/// Far less than a frame, and far more than the error of a sum of frame times.
constexpr double INSTANT = 1e-9;

}  // namespace

// The duration is read through the member because the parameter has already been moved from.
TrackEntry::TrackEntry(int trackIndex, std::shared_ptr<const Animation> animation, bool loop)
    : animation(std::move(animation)), trackIndex(trackIndex), loop(loop), animationEnd(this->animation->duration) {}

double TrackEntry::animationTime() const {
    return animationTimeAt(trackTime);
}

void TrackEntry::seek(double time) {
    trackTime = time;
    trackLast_ = time - INSTANT;
}

double TrackEntry::mixProgress() const {
    return mixDuration > 0 ? std::min(mixTime / mixDuration, 1.0) : 1;
}

double TrackEntry::animationTimeAt(double time) const {
    if (time < 0) return animationStart - INSTANT;
    if (loop) return animationStart + (playedLength() > 0 ? floorMod(time, playedLength()) : 0);
    return std::min(animationStart + time, animationEnd);
}

bool TrackEntry::hasJustCompleted() const {
    const double length = playedLength();
    if (!loop || length <= 0) return trackLast_ < length && trackTime >= length;
    // With length 2, going from 3.9 to 4.1 raises the count of finished loops from 1 to 2. A
    // negative trackLast_ is lifted to 0, or the very start would count as a completion.
    return std::floor(trackTime / length) > std::floor(std::max(trackLast_, 0.0) / length);
}

}  // namespace dz
