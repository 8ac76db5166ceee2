#include <algorithm>

#include "skeleton/pose/constraints.h"

namespace dz {
namespace {

constexpr double SHORTEST_BONE = 1e-4;

/// The way from the bone to a point, in the space in which its rotation is measured. Working there, no reflection of
/// a parent or of the whole skeleton needs a thought.
Vec2 wayTo(Vec2 worldPoint, const Bone& bone, const BonePose& pose) {
    const Vec2 offset = worldPoint - bone.parentWorld().apply(pose.position);
    return bone.inherited().inverse().value_or(Transform{}).apply(offset);
}

void turnTowards(BonePose& pose, double rotation, double mix) {
    pose.rotation += wrapDegrees(rotation - pose.rotation) * mix;
}

/// The rotation at which a bone's own x axis points in that direction.
double rotationAlong(Vec2 direction, const BonePose& pose) {
    return (pose.scale.x < 0 ? -direction : direction).angleDegrees() - pose.shear.x;
}

/// How far a limb reaches for a target at `distance`. From `softness` short of its full reach it falls behind along a
/// parabola, and is straight when the target is as far beyond.
double softenedReach(double distance, double fullReach, double softness) {
    const double excess = std::min(distance - (fullReach - softness), 2 * softness);
    if (softness <= 0 || excess <= 0) return std::min(distance, fullReach);
    return fullReach - softness + excess - excess * excess / (4 * softness);
}

}  // namespace

void IkConstraint::update() {
    if (bones.size() == 1) {
        aim(*bones.front());
    } else {
        bend(*bones.front(), *bones.back());
    }
}

void IkConstraint::aim(Bone& bone) const {
    BonePose pose = bone.applied();
    const Vec2 way = wayTo(target.worldPosition(), bone, pose);
    turnTowards(pose, rotationAlong(way, pose), values.mix);

    const double length = bone.data.length * std::abs(pose.scale.x);
    if (length > SHORTEST_BONE && (way.length() < length ? values.compress : values.stretch)) {
        const double factor = std::lerp(1.0, way.length() / length, values.mix);
        pose.scale = pose.scale * Vec2{factor, data.uniform ? factor : 1};
    }
    bone.applyPose(pose);
}

void IkConstraint::bend(Bone& upper, Bone& lower) const {
    BonePose upperPose = upper.applied(), lowerPose = lower.applied();
    const Vec2 way = wayTo(target.worldPosition(), upper, upperPose);
    const Vec2 toJoint = lowerPose.position * upperPose.scale;
    const double first = toJoint.length();
    const double second = lower.data.length * std::abs(lowerPose.scale.x * upperPose.scale.x);

    if (first > SHORTEST_BONE && second > SHORTEST_BONE) {
        const double reach = softenedReach(way.length(), first + second, values.softness);
        const double cosine = (reach * reach - first * first - second * second) / (2 * first * second);
        const double bendAngle = toDegrees(std::acos(std::clamp(cosine, -1.0, 1.0))) * values.bendDirection;
        const Vec2 toTip = (toJoint * (second / first)).rotatedDegrees(bendAngle);

        turnTowards(upperPose, way.angleDegrees() - (toJoint + toTip).angleDegrees(), values.mix);
        turnTowards(lowerPose, rotationAlong(toTip / upperPose.scale, lowerPose), values.mix);
        if (values.stretch && way.length() > reach && reach > SHORTEST_BONE)
            upperPose.scale.x *= std::lerp(1.0, way.length() / reach, values.mix);
    }
    upper.applyPose(upperPose);
    lower.applyPose(lowerPose);
}

}  // namespace dz
