#pragma once

#include "engine/core/transform.h"
#include "skeleton/data/definitions.h"

namespace dz {

class Skeleton;

/// The same turn in [-180, 180).
double wrapDegrees(double degrees);

Transform toTransform(const BonePose& pose);
/// A pose with that transform. A reflection comes out as a negative y scale, and all shear as that of the y axis.
BonePose toPose(const Transform& transform);

/// A step in bringing a skeleton's world transforms up to date: a bone or a constraint.
class PoseStep {
public:
    virtual void update() = 0;

    /// False while it requires a skin other than the current one.
    bool active = true;

protected:
    ~PoseStep() = default;
};

/// One joint of a skeleton, which owns it. Animations and code write `local`, and it stays as written; constraints
/// adjust only the applied pose and the world transform, which are worked out afresh at every update.
class Bone final : public PoseStep {
public:
    Bone(const BoneData& data, const Skeleton& skeleton, Bone* parent);

    void setToSetupPose() { local = data.setup; }
    void update() override { applyPose(local); }

    /// The pose that the world transform stands for.
    const BonePose& applied();
    /// Makes `pose` the applied pose and works out the world transform from it.
    void applyPose(const BonePose& pose);
    /// Forgets what constraints have done, without working out the world transform.
    void resetApplied();

    /// From the bone's coordinates to the skeleton's.
    const Transform& world() const { return world_; }
    void setWorld(const Transform& world);
    Vec2 worldPosition() const { return {world_.tx, world_.ty}; }
    /// Never negative.
    Vec2 worldScale() const { return {Vec2{world_.a, world_.b}.length(), Vec2{world_.c, world_.d}.length()}; }
    double localToWorldRotation(double degrees) const;
    Vec2 localToWorld(Vec2 point) const { return world_.apply(point); }
    /// (0, 0) while a scale is 0.
    Vec2 worldToLocal(Vec2 point) const;
    bool isReflected() const { return world_.a * world_.d < world_.b * world_.c; }
    /// Whether the x scales of the bone and its ancestors multiply to less than 0.
    bool isMirroredInX() const;

    /// The transform that `local.position` goes through: the parent's, or the skeleton's for a root.
    Transform parentWorld() const;
    /// What the bone inherits of that, for its rotation, scale and shear. It has no translation.
    Transform inherited() const;

    const BoneData& data;
    Bone* const parent;
    std::vector<Bone*> children;
    BonePose local;

private:
    const Skeleton& skeleton_;
    BonePose applied_;
    bool isAppliedValid_ = true;
    Transform world_;
};

}  // namespace dz
