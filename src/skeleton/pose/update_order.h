#pragma once

#include <vector>

namespace dz {

class Bone;
class PoseStep;
class Skeleton;

/// The order in which a skeleton brings itself up to date: a bone after its parent, a constraint after all that it
/// reads, and whatever hangs on a constrained bone once more after the constraint.
struct UpdateOrder {
    std::vector<PoseStep*> steps;
    /// Bones that only a constraint updates, and that must start from their local pose nonetheless.
    std::vector<Bone*> resetBones;
};

/// Also marks each bone and constraint as active or not under the skeleton's current skin.
UpdateOrder planUpdates(Skeleton& skeleton);

}  // namespace dz
