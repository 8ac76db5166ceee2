#pragma once

#include "level/host/mini_game_base.h"

namespace dz {

/// The game of an ordinary level or piece. It puts the vehicle on the target of a "start" event, and passes requests
/// on to the host. It makes itself its context's game.
class DefaultGame : public MiniGameBase {
public:
    /// Level data emits it when the child gets the controls; mini-games wait for it.
    static constexpr const char* SIG_CAR_CONTROL = "game_car_control_began";

    DefaultGame(SceneLoader& id, LevelContext& ctx);

    void resumeFromPanoramicView(Vehicle& car);

private:
    void onLevelStart(const Properties& event);
};

}  // namespace dz
