/*
 * Strings bones along a path by walking a distance over a PosedPath: each bone starts at one spot
 * and is aimed with the help of the next. gapAfter gives the distance between two spots, and place
 * blends position, turn and stretch into the world transform the bone already has, which must
 * therefore be up to date.
 */
#include "skeleton/pose/constraints.h"
#include "skeleton/pose/posed_path.h"
#include "skeleton/pose/slot.h"

namespace dz {
namespace {

double worldLength(const Bone& bone) {
    return bone.data.length * bone.worldScale().x;
}

}  // namespace

void PathConstraint::update() {
    const auto* attachment = target.showing<PathAttachment>();
    if (!attachment || attachment->curveCount() < 1) return;

    const PosedPath path(target, *attachment);
    double distance = values.position * (data.positionMode == PositionMode::Percent ? path.length() : 1);
    PosedPath::Spot spot = path.at(distance);
    for (Bone* bone : bones) {
        // Measured before the bone is placed, so its length is the unstretched one. In Length mode
        // a bone 40 long with spacing 5 puts the next spot 45 further on.
        distance += gapAfter(*bone, path.length());
        const PosedPath::Spot next = path.at(distance);
        const Vec2 chord = next.point - spot.point;
        // Two spots in one place give no direction to point in, so the tangent serves instead.
        const bool followsTangent = data.rotateMode == RotateMode::Tangent || chord == Vec2{};
        place(*bone, spot.point, followsTangent ? spot.direction : chord, chord.length());
        spot = next;
    }
}

double PathConstraint::gapAfter(const Bone& bone, double pathLength) const {
    switch (data.spacingMode) {
        case SpacingMode::Length: return worldLength(bone) + values.spacing;
        case SpacingMode::Percent: return values.spacing * pathLength;
        case SpacingMode::Fixed: break;
    }
    return values.spacing;
}

void PathConstraint::place(Bone& bone, Vec2 point, Vec2 direction, double span) const {
    const double offset = target.bone.isReflected() ? -data.offsetRotation : data.offsetRotation;
    const double turn = wrapDegrees(direction.angleDegrees() + offset - bone.localToWorldRotation(0));
    const bool stretches = data.rotateMode == RotateMode::ChainScale && worldLength(bone) > 0;
    // A chord of 30 for a bone 40 long gives 0.75 at full mix, and 0.875 at half.
    const double stretch = stretches ? std::lerp(1.0, span / worldLength(bone), values.rotateMix) : 1;

    const Vec2 position = lerp(bone.worldPosition(), point, values.translateMix);
    const Transform& world = bone.world();
    const Transform axes{world.a * stretch, world.b * stretch, world.c, world.d};
    bone.setWorld(Transform::from(position, turn * values.rotateMix, {1, 1}) * axes);
}

}  // namespace dz
