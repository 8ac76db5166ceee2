#pragma once

#include "skeleton/pose/bone.h"

// Rules that adjust bones after animations have posed them. Each is owned by its skeleton. A mix of 0 changes nothing.
namespace dz {

class Slot;

template <class Data, class Target>
class BoneConstraint : public PoseStep {
public:
    BoneConstraint(const Data& data, Target& target, std::vector<Bone*> bones)
        : data(data), target(target), bones(std::move(bones)), values(data.setup) {}

    void setToSetupPose() { values = data.setup; }

    const Data& data;
    Target& target;
    const std::vector<Bone*> bones;
    decltype(Data::setup) values;

protected:
    ~BoneConstraint() = default;
};

/// Points one bone at the target, or bends two so that the tip of the second reaches it.
class IkConstraint final : public BoneConstraint<IkConstraintData, Bone> {
public:
    using BoneConstraint::BoneConstraint;
    void update() override;

private:
    void aim(Bone& bone) const;
    void bend(Bone& upper, Bone& lower) const;
};

/// Makes bones copy the target's position, rotation, scale and shear.
class TransformConstraint final : public BoneConstraint<TransformConstraintData, Bone> {
public:
    using BoneConstraint::BoneConstraint;
    void update() override;

private:
    void copyLocalPose();
    void copyWorldPose();
    BonePose mixed(BonePose pose, BonePose goal) const;
};

/// Strings bones along the path that the target slot shows; does nothing while it shows anything else.
class PathConstraint final : public BoneConstraint<PathConstraintData, Slot> {
public:
    using BoneConstraint::BoneConstraint;
    void update() override;

private:
    double gapAfter(const Bone& bone, double pathLength) const;
    void place(Bone& bone, Vec2 point, Vec2 direction, double span) const;
};

}  // namespace dz
