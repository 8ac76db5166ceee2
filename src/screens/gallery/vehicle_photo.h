#pragma once

#include "foundation/display/node.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"

namespace dz {

class GallerySoundManager;

/// Covers the screen, shows a saved vehicle large, saves a picture of it into the photo library, and removes itself.
class VehiclePhoto : public Node {
public:
    /// In the simulator's test mode the picture goes to the documents instead, as "capture<number>.png".
    VehiclePhoto(std::shared_ptr<GallerySoundManager> sounds, const std::string& dataPath, int number);

private:
    void snap();
    void store() const;
    void putAway();

    std::shared_ptr<GallerySoundManager> sounds_;
    int number_;
    Handle<Group> picture_;
    Handle<Group> vehicle_;
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_;
};

}  // namespace dz
