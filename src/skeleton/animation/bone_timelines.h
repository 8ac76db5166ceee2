#pragma once

#include "skeleton/animation/timeline.h"

// Keys of a bone's local pose, all relative to its setup pose. An inactive bone is left alone.
namespace dz {

/// Degrees added. From key to key it turns the shorter way.
class RotateTimeline : public NumberTimeline<1> {
public:
    explicit RotateTimeline(int bone) : NumberTimeline(TimelineType::Rotate, bone) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// x and y added.
class TranslateTimeline : public NumberTimeline<2> {
public:
    explicit TranslateTimeline(int bone) : NumberTimeline(TimelineType::Translate, bone) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// Factors for x and y. A cross-fade flips a mirrored bone at once instead of squeezing it through 0.
class ScaleTimeline : public NumberTimeline<2> {
public:
    explicit ScaleTimeline(int bone) : NumberTimeline(TimelineType::Scale, bone) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// Degrees added to the shear of x and y.
class ShearTimeline : public NumberTimeline<2> {
public:
    explicit ShearTimeline(int bone) : NumberTimeline(TimelineType::Shear, bone) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

}  // namespace dz
