/*
 * Plans one update of a skeleton as a list of steps, with parents ahead of their children and
 * constraints behind the bones they need, and a list of bones to reset beforehand. plan() settles
 * which bones are active, then takes the constraints by their order, each pulling in its bones,
 * and ends with the bones still left. upToDate_ stands for the bones whose world transform would
 * be right at this point of the list. A constraint makes the bones below its own stale again, so
 * one bone can have several steps.
 */
#include "skeleton/pose/update_order.h"

#include <algorithm>
#include <set>

#include "skeleton/pose/skeleton.h"

namespace dz {
namespace {

class UpdatePlanner {
public:
    explicit UpdatePlanner(Skeleton& skeleton) : skeleton_(skeleton), skin_(skeleton.skin()) {}

    UpdateOrder plan() {
        activateBones();
        const size_t constraintCount =
            skeleton_.ikConstraints.size() + skeleton_.transformConstraints.size() + skeleton_.pathConstraints.size();
        // Orders should run from 0 to one less than the number of constraints, without repeats:
        // each number places at most one constraint, and one outside the range gets no step.
        for (int order = 0; order < static_cast<int>(constraintCount); ++order) {
            if (placeFirstOf(order, skeleton_.ikConstraints, &Skin::ikConstraints)) continue;
            if (placeFirstOf(order, skeleton_.transformConstraints, &Skin::transformConstraints)) continue;
            placeFirstOf(order, skeleton_.pathConstraints, &Skin::pathConstraints);
        }
        for (Bone& bone : skeleton_.bones) place(&bone);
        // Moved out, so a planner is good for one plan.
        return std::move(order_);
    }

private:
    void activateBones() {
        for (Bone& bone : skeleton_.bones) bone.active = !bone.data.skinRequired;
        if (!skin_) return;
        for (const int index : skin_->bones) {
            // A bone needs its parent's world transform, so a bone named by the skin brings all
            // its ancestors in.
            for (Bone* bone = &skeleton_.bones[index]; bone; bone = bone->parent) bone->active = true;
        }
    }

    static const Bone& boneOf(const Bone& bone) { return bone; }
    static const Bone& boneOf(const Slot& slot) { return slot.bone; }

    /// Whether the list has a constraint of that order, active or not.
    template <class Constraint>
    bool placeFirstOf(int order, std::vector<Constraint>& constraints, std::vector<int> Skin::*listedInSkin) {
        const auto found = std::ranges::find(constraints, order, [](const Constraint& c) { return c.data.order; });
        if (found == constraints.end()) return false;
        const bool isInSkin = skin_ && std::ranges::count(skin_->*listedInSkin, found - constraints.begin()) > 0;
        // A constraint without an active target is off even when the skin lists it. It still uses
        // up its order, hence the true below.
        found->active = boneOf(found->target).active && (!found->data.skinRequired || isInSkin);
        if (found->active) place(*found);
        return true;
    }

    // Places the ancestors first, down from the nearest one that is up to date. For a hand on an
    // arm on a root, none of them placed yet, the steps are root, arm, hand.
    void place(Bone* bone) {
        if (!bone || !bone->active || upToDate_.contains(bone)) return;
        place(bone->parent);
        upToDate_.insert(bone);
        order_.steps.push_back(bone);
    }

    void place(IkConstraint& constraint) {
        place(&constraint.target);
        place(constraint.bones.front());
        // The second bone needs no step beforehand: bend() reads only its applied pose, and works
        // out its world transform after that of the first.
        if (constraint.bones.size() > 1) resetUnlessPlaced(constraint.bones.back());
        append(constraint, constraint.bones);
    }

    void place(TransformConstraint& constraint) {
        place(&constraint.target);
        for (Bone* bone : constraint.bones) {
            // In local mode the constraint reads the bone's applied pose and builds the world
            // transform from the parent's, so the parent must be up to date and the bone only
            // reset. In world mode it starts from the bone's own world transform.
            place(constraint.data.local ? bone->parent : bone);
            if (constraint.data.local) resetUnlessPlaced(bone);
        }
        append(constraint, constraint.bones);
    }

    void place(PathConstraint& constraint) {
        const Slot& slot = constraint.target;
        // The slot can change its attachment without a new plan, so the bones of each path that a
        // skin holds for it are placed. The path shown now is added because it may come from no
        // skin.
        placePathsOf(skin_, slot);
        placePathsOf(skeleton_.data().defaultSkin, slot);
        for (const auto& skin : skeleton_.data().skins) placePathsOf(skin.get(), slot);
        placeBonesOf(slot.showing<PathAttachment>(), slot);
        for (Bone* bone : constraint.bones) place(bone);
        append(constraint, constraint.bones);
    }

    void placePathsOf(const Skin* skin, const Slot& slot) {
        if (!skin) return;
        for (const auto& [key, attachment] : skin->entries(slot.index))
            placeBonesOf(attachment->as<PathAttachment>(), slot);
    }

    void placeBonesOf(const PathAttachment* path, const Slot& slot) {
        if (!path) return;
        if (!path->isWeighted()) place(&slot.bone);
        for (const BoneWeight& pull : path->weights) place(&skeleton_.bones[pull.bone]);
    }

    void resetUnlessPlaced(Bone* bone) {
        // A bone with an earlier step gets its applied pose from that step. Being listed twice
        // does no harm, since the resets run before all steps.
        if (std::ranges::count(order_.steps, bone) == 0) order_.resetBones.push_back(bone);
    }

    /// The constraint leaves its own bones up to date, and all below them stale.
    void append(PoseStep& constraint, const std::vector<Bone*>& bones) {
        order_.steps.push_back(&constraint);
        for (const Bone* bone : bones) outdateChildren(*bone);
        // Comes after the loop, because one constrained bone may be the child of another and would
        // be struck out again.
        upToDate_.insert(bones.begin(), bones.end());
    }

    void outdateChildren(const Bone& bone) {
        for (const Bone* child : bone.children) {
            // Once struck out, a bone is placed anew by the next constraint that needs it or by
            // the last loop of plan(). With a constraint on the arm, the steps may run arm, hand,
            // constraint, hand.
            if (upToDate_.erase(child) > 0) outdateChildren(*child);
        }
    }

    Skeleton& skeleton_;
    const Skin* skin_;
    std::set<const Bone*> upToDate_;
    UpdateOrder order_;
};

}  // namespace

UpdateOrder planUpdates(Skeleton& skeleton) {
    return UpdatePlanner(skeleton).plan();
}

}  // namespace dz
