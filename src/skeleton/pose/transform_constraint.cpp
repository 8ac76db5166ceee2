/*
 * Draws bones towards a target's pose, either among applied poses or among world transforms with
 * the skeleton's placement taken off. Both ways work out the goal once, before any bone changes,
 * let mixed() blend it into each bone's pose, and write the result back.
 */
#include "skeleton/pose/constraints.h"

namespace dz {
namespace {

/// The skeleton's own placement. With that taken off, world poses are in the file's terms, y up and anticlockwise.
Transform skeletonPlacement(const Bone& bone) {
    return bone.parent ? skeletonPlacement(*bone.parent) : bone.parentWorld();
}

BonePose withOffset(const BonePose& pose, const BonePose& offset) {
    return {.position = pose.position + offset.position,
            .rotation = pose.rotation + offset.rotation,
            .scale = pose.scale + offset.scale,
            .shear = pose.shear + offset.shear};
}

}  // namespace

void TransformConstraint::update() {
    if (data.local) {
        copyLocalPose();
    } else {
        copyWorldPose();
    }
}

void TransformConstraint::copyLocalPose() {
    const BonePose goal = withOffset(target.applied(), data.offset);
    for (Bone* bone : bones) bone->applyPose(mixed(bone->applied(), goal));
}

void TransformConstraint::copyWorldPose() {
    const Transform placement = skeletonPlacement(target);
    const std::optional<Transform> unplace = placement.inverse();
    // A skeleton scaled to 0 has no inverse placement, and the bones then stay as they are.
    if (!unplace) return;

    // The offset is in the target's own coordinates, so it is reflected with them. The reflection itself is not copied.
    const Transform source = *unplace * target.world();
    BonePose goal = toPose(source);
    // In a mirrored target turns run the other way, so an offset of 30 degrees counts as -30.
    const double handedness = goal.scale.y < 0 ? -1 : 1;
    goal.scale.y *= handedness;
    goal = withOffset(goal, {.rotation = data.offset.rotation * handedness,
                             .scale = data.offset.scale,
                             .shear = data.offset.shear * handedness});
    goal.position = source.apply(data.offset.position);

    for (Bone* bone : bones) {
        const BonePose pose = toPose(*unplace * bone->world());
        BonePose ownGoal = goal;
        // A mirrored bone stays mirrored: at y scale -1 with a goal of 2 it heads for -2, and does
        // not shrink through 0 on the way.
        if (pose.scale.y < 0 && !data.relative) ownGoal.scale.y = -goal.scale.y;
        bone->setWorld(placement * toTransform(mixed(pose, ownGoal)));
    }
}

BonePose TransformConstraint::mixed(BonePose pose, BonePose goal) const {
    // The goal is added to the bone's own pose, but scales multiply. A bone at 20 degrees with a
    // goal of 30 heads for 50, and reaches 35 at half mix.
    if (data.relative) {
        const Vec2 scale = pose.scale * goal.scale;
        goal = withOffset(pose, goal);
        goal.scale = scale;
    }
    pose.position = lerp(pose.position, goal.position, values.translateMix);
    pose.rotation += wrapDegrees(goal.rotation - pose.rotation) * values.rotateMix;
    pose.scale = lerp(pose.scale, goal.scale, values.scaleMix);
    pose.shear.y += wrapDegrees(goal.shear.y - pose.shear.y) * values.shearMix;
    return pose;
}

}  // namespace dz
