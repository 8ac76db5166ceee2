#pragma once

#include "level/camera/backdrop.h"

namespace dz {

class Group;
class LevelContext;

/// The plain sky below everything of the driving game, and a slowly drifting group for clouds. Its display objects go
/// with the game's view.
class SkyBackdrop final : public Backdrop {
public:
    /// The groups go into `parent`, the sky to the very bottom of the context's view.
    SkyBackdrop(const LevelContext& ctx, Group& parent);

    Group* cloud1() const { return cloud1_.get(); }
    void addToCamera(Camera& camera) override;

private:
    Handle<Group> cloud1_;
};

}  // namespace dz
