#pragma once

#include <vector>

#include "engine/core/ticket.h"
#include "engine/physics/joint.h"

namespace dz {

class Group;

enum class JointAnchor { A, B };

/// The numbered tags that show which control moves which joint. They ride on their joints until `clear`.
class JointIndicators {
public:
    /// Puts the tag of a control, counted from 1, on top of `vehicle`, whose coordinates are the joint's. It points
    /// away from the middle of the screen.
    void add(Group& vehicle, Joint& joint, int control, JointAnchor anchor);
    void clear();

private:
    struct Indicator {
        Handle<Group> view;
        Handle<Joint> joint;
        JointAnchor anchor;
    };

    void update() const;

    std::vector<Indicator> indicators_;
    Subscription frameListener_;
};

}  // namespace dz
