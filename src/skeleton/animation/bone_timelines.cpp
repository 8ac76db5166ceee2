/*
 * Adds keyed offsets and factors to a bone's setup pose and blends the result into its local pose.
 * Translation and shear go through Posing::mix unchanged. Rotation and scale do their own
 * blending, since a full circle or a change of sign would lead a plain blend through the wrong
 * poses.
 */
#include "skeleton/animation/bone_timelines.h"

#include "skeleton/pose/skeleton.h"

namespace dz {
namespace {

void mixOffset(const Posing& posing, Vec2& value, Vec2 setup, const std::array<std::optional<double>, 2>& offset) {
    // x and y are present or absent together, so testing the first is enough.
    posing.mix(value, setup, offset[0] ? std::optional(setup + Vec2{*offset[0], *offset[1]}) : std::nullopt);
}

void mixScale(const Posing& posing, double& value, double setup, std::optional<double> factor) {
    if (!factor) return posing.mix(value, setup, {});
    double keyed = setup * *factor;
    if (posing.blend == MixBlend::Add) return posing.mix(value, setup, {keyed});

    double base = posing.blend == MixBlend::Setup ? setup : value;
    // While fading out, the keyed scale takes the sign of the pose beneath; otherwise the base
    // takes the keyed sign. Fading in from 1 to -1 at alpha 0.5 thus gives -1, not 0.
    if (posing.alpha < 1 && posing.mixingOut) {
        keyed = std::copysign(keyed, base);
    } else {
        base = std::copysign(base, keyed);
    }
    value = std::lerp(base, keyed, posing.alpha);
}

}  // namespace

void RotateTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Bone& bone = skeleton.bones[target];
    const std::optional<Between> at = locate(posing.time);
    if (!bone.active || (!at && !posing.restoresSetup())) return;

    double angle = at ? frames_[at->from][0] : 0;
    // Keys 350 and 10 differ by -340, which wraps to 20, so halfway the angle is 360 and not 180.
    if (at && at->to != at->from) angle = wrapDegrees(angle + wrapDegrees(frames_[at->to][0] - angle) * at->percent);

    const double setup = bone.data.setup.rotation;
    const double base = posing.blend == MixBlend::Setup ? setup : bone.local.rotation;
    const bool isFromCurrent = posing.blend == MixBlend::First || posing.blend == MixBlend::Replace;
    double turn = isFromCurrent ? wrapDegrees(setup + angle - base) : angle;
    if (posing.lastTurn && posing.alpha < 1) {
        std::optional<double>& last = *posing.lastTurn;
        // After a turn of 170, a new one of -175 differs by -345, which wraps to 15. The turn
        // becomes 185 and the bone does not swing back.
        turn = last.value_or(0) + wrapDegrees(turn - last.value_or(0));
        last = turn;
    }
    bone.local.rotation = base + turn * posing.alpha;
}

void TranslateTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Bone& bone = skeleton.bones[target];
    if (bone.active) mixOffset(posing, bone.local.position, bone.data.setup.position, sample(posing.time));
}

void ShearTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Bone& bone = skeleton.bones[target];
    if (bone.active) mixOffset(posing, bone.local.shear, bone.data.setup.shear, sample(posing.time));
}

void ScaleTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Bone& bone = skeleton.bones[target];
    if (!bone.active) return;
    const auto [x, y] = sample(posing.time);
    mixScale(posing, bone.local.scale.x, bone.data.setup.scale.x, x);
    mixScale(posing, bone.local.scale.y, bone.data.setup.scale.y, y);
}

}  // namespace dz
