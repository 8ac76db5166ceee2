/*
 * Turns poses (position, rotation, scale, shear) into affine transforms and back, and keeps a
 * bone's applied pose and world transform in step. applyPose goes from pose to world through the
 * parent's world transform, so the parent must be up to date first. setWorld goes the other way
 * and only marks the pose as outdated; applied() works it out when it is next asked for. Both
 * directions take the position through parentWorld() and the axes through inherited().
 */
#include "skeleton/pose/bone.h"

#include "foundation/math/numbers.h"
#include "skeleton/pose/skeleton.h"

namespace dz {
namespace {

Transform withOrigin(Transform transform, Vec2 origin) {
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

// What is left of the parent's axes under each mode. For a parent scaled by (2, -3), NoScale keeps
// the rotation and the scale (1, -1), while NoRotationOrReflection keeps (2, 3).
Transform reduced(const Transform& parent, Inheritance inheritance) {
    const BonePose pose = toPose(parent);
    switch (inheritance) {
        case Inheritance::Normal: return parent;
        case Inheritance::OnlyTranslation: return {};
        case Inheritance::NoRotationOrReflection: return Transform::from({}, 0, {pose.scale.x, std::abs(pose.scale.y)});
        case Inheritance::NoScale: return Transform::from({}, pose.rotation, {1, pose.scale.y < 0 ? -1.0 : 1.0});
        case Inheritance::NoScaleOrReflection: return Transform::from({}, pose.rotation, {1, 1});
    }
    return parent;
}

}  // namespace

double wrapDegrees(double degrees) {
    // Adding 180 first moves the seam to the half turn: 190 becomes 370, then 10, then -170.
    return floorMod(degrees + 180, 360.0) - 180;
}

Transform toTransform(const BonePose& pose) {
    if (pose.shear == Vec2{}) return Transform::from(pose.position, pose.rotation, pose.scale);
    const Vec2 xAxis = Vec2{pose.scale.x, 0}.rotatedDegrees(pose.rotation + pose.shear.x);
    const Vec2 yAxis = Vec2{0, pose.scale.y}.rotatedDegrees(pose.rotation + pose.shear.y);
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, pose.position.x, pose.position.y};
}

BonePose toPose(const Transform& transform) {
    const Vec2 xAxis{transform.a, transform.b}, yAxis{transform.c, transform.d};
    // For x axis (1, 0) and y axis (0, -1) the cross product is -1, so the y axis is turned round
    // before its angle is taken. That gives scale y -1 and shear 0 instead of a shear of half a
    // turn.
    const double handedness = xAxis.cross(yAxis) < 0 ? -1 : 1;
    const double rotation = xAxis.angleDegrees();
    return {.position = {transform.tx, transform.ty},
            .rotation = rotation,
            .scale = {xAxis.length(), yAxis.length() * handedness},
            .shear = {0, wrapDegrees((yAxis * handedness).angleDegrees() - 90 - rotation)}};
}

Bone::Bone(const BoneData& data, const Skeleton& skeleton, Bone* parent)
    : data(data), parent(parent), local(data.setup), skeleton_(skeleton), applied_(data.setup) {}

const BonePose& Bone::applied() {
    if (isAppliedValid_) return applied_;
    // The parent is read as it stands now, not as it was at setWorld. The identity stands in for a
    // transform without an inverse.
    const Vec2 position = parentWorld().inverse().value_or(Transform{}).apply(worldPosition());
    applied_ = toPose(withOrigin(inherited().inverse().value_or(Transform{}) * world_, position));
    isAppliedValid_ = true;
    return applied_;
}

void Bone::applyPose(const BonePose& pose) {
    applied_ = pose;
    isAppliedValid_ = true;
    world_ = withOrigin(inherited() * toTransform(pose), parentWorld().apply(pose.position));
}

void Bone::resetApplied() {
    applied_ = local;
    isAppliedValid_ = true;
}

void Bone::setWorld(const Transform& world) {
    world_ = world;
    isAppliedValid_ = false;
}

double Bone::localToWorldRotation(double degrees) const {
    return withOrigin(world_, {}).apply(Vec2{1, 0}.rotatedDegrees(degrees)).angleDegrees();
}

Vec2 Bone::worldToLocal(Vec2 point) const {
    const std::optional<Transform> inverse = world_.inverse();
    return inverse ? inverse->apply(point) : Vec2{};
}

bool Bone::isMirroredInX() const {
    double product = skeleton_.scale.x;
    for (const Bone* bone = this; bone; bone = bone->parent) product *= bone->applied_.scale.x;
    return product < 0;
}

Transform Bone::parentWorld() const {
    return parent ? parent->world_ : skeleton_.placement();
}

Transform Bone::inherited() const {
    const Transform whole = withOrigin(parentWorld(), {});
    if (data.inheritance == Inheritance::Normal) return whole;
    // The skeleton's own scale, which holds the flip of the y axis, reaches every bone.
    const Transform outer = withOrigin(skeleton_.placement(), {});
    // The skeleton's scale is taken off before reducing and put back after. With a skeleton scale
    // of 2 and a parent scaled by 3, NoScale reduces 3 to 1 and the bone inherits 2.
    return outer * reduced(outer.inverse().value_or(Transform{}) * whole, data.inheritance);
}

}  // namespace dz
