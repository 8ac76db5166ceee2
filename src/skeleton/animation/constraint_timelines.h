#pragma once

#include "skeleton/animation/timeline.h"

// Keys of a constraint's values. An inactive constraint is left alone.
namespace dz {

/// Mix and softness, which ease; bend direction, compress and stretch (0 or 1), which jump at each key.
class IkConstraintTimeline : public NumberTimeline<5> {
public:
    explicit IkConstraintTimeline(int constraint) : NumberTimeline(TimelineType::IkConstraint, constraint) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// The rotate, translate, scale and shear mixes.
class TransformConstraintTimeline : public NumberTimeline<4> {
public:
    explicit TransformConstraintTimeline(int constraint)
        : NumberTimeline(TimelineType::TransformConstraint, constraint) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// Where the first bone stands on the path.
class PathConstraintPositionTimeline : public NumberTimeline<1> {
public:
    explicit PathConstraintPositionTimeline(int constraint)
        : NumberTimeline(TimelineType::PathConstraintPosition, constraint) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// The gap from bone to bone.
class PathConstraintSpacingTimeline : public NumberTimeline<1> {
public:
    explicit PathConstraintSpacingTimeline(int constraint)
        : NumberTimeline(TimelineType::PathConstraintSpacing, constraint) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// The rotate and translate mixes.
class PathConstraintMixTimeline : public NumberTimeline<2> {
public:
    explicit PathConstraintMixTimeline(int constraint) : NumberTimeline(TimelineType::PathConstraintMix, constraint) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

}  // namespace dz
