#pragma once

#include <vector>

#include "engine/core/ticket.h"
#include "engine/physics/fixture.h"
#include "level/context/resident.h"

namespace dz {

class GameRole;

/// The record of a role that stands in for a level object. It lets the skeleton move only while the role is on screen
/// and the game is not paused. The context's `spineObjects` owns it, and the role is removed with it.
class SkeletalRole final : public Resident {
public:
    /// The fixtures up to number `numElements` that no earlier entry claims belong to that part of the skeleton.
    struct PartFixtures {
        Handle<DisplayObject> target;
        int numElements = 0;
    };

    /// With `autoPath` the role's path movement, too, runs only on screen.
    SkeletalRole(GameRole& role, DisplayObject& replaced, bool autoPath);

    /// Of a role, or of the object that it has replaced; null for anything else, and once the role is gone.
    static SkeletalRole* of(const DisplayObject& object);

    GameRole& role() const;
    /// Stops the skeleton for good.
    void freeze();
    void onPause() override;
    void onResume() override;

    std::vector<PartFixtures> fixturesMap;

private:
    void onRemove() override;
    void enterFrame();

    bool autoPath_;
    bool isPaused_ = false;
    Subscription frameListener_;
};

/// On a role that code hands to the `spine` action as `ext_role`: the boxes of its body, in its skeleton's coordinates.
struct RoleGrids {
    std::vector<FixtureBox> boxes;
};

}  // namespace dz
