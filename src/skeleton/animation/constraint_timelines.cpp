/*
 * Blends keyed numbers into the current values of IK, transform and path constraints, with the
 * constraint's setup values as reference. The timelines differ only in the fields they hand to
 * mixValues, whose order must match the order of the numbers in a key. IK keys also hold switches
 * that cannot be blended, and these are set in a second step.
 */
#include "skeleton/animation/constraint_timelines.h"

#include "skeleton/pose/skeleton.h"

namespace dz {
namespace {

/// Blends the keyed numbers into the constraint's values, one for each of `fields`.
template <class Constraint, size_t N, class... Fields>
void mixValues(const Posing& posing, Constraint& constraint, const std::array<std::optional<double>, N>& keyed,
               Fields... fields) {
    if (!constraint.active) return;
    // The comma fold runs from left to right, so the first field gets keyed[0], the next keyed[1].
    // Numbers beyond the last field are ignored, as with the three IK switches.
    size_t i = 0;
    (posing.mix(constraint.values.*fields, constraint.data.setup.*fields, keyed[i++]), ...);
}

}  // namespace

void IkConstraintTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    IkConstraint& constraint = skeleton.ikConstraints[target];
    // mixValues makes this test only for itself; the switches below need it too.
    if (!constraint.active) return;
    mixValues(posing, constraint, sample(posing.time), &IkValues::mix, &IkValues::softness);

    IkValues& values = constraint.values;
    const int frame = frameAt(posing.time);
    if (frame >= 0 && !posing.mixingOut) {
        const auto [mix, softness, bendDirection, compress, stretch] = frames_[frame];
        // Mix and softness were blended just above and are carried over. While fading out, or
        // before the first key, the switches return to setup, or stay as they are under Replace
        // and Add.
        values = {values.mix, values.softness, bendDirection < 0 ? -1 : 1, compress != 0, stretch != 0};
    } else if (posing.restoresSetup()) {
        const IkValues& setup = constraint.data.setup;
        values = {values.mix, values.softness, setup.bendDirection, setup.compress, setup.stretch};
    }
}

void TransformConstraintTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    mixValues(posing, skeleton.transformConstraints[target], sample(posing.time), &TransformValues::rotateMix,
              &TransformValues::translateMix, &TransformValues::scaleMix, &TransformValues::shearMix);
}

void PathConstraintPositionTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    mixValues(posing, skeleton.pathConstraints[target], sample(posing.time), &PathValues::position);
}

void PathConstraintSpacingTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    mixValues(posing, skeleton.pathConstraints[target], sample(posing.time), &PathValues::spacing);
}

void PathConstraintMixTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    mixValues(posing, skeleton.pathConstraints[target], sample(posing.time), &PathValues::rotateMix,
              &PathValues::translateMix);
}

}  // namespace dz
