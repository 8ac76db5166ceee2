#pragma once

#include "game/framework/game_info.h"
#include "shell/scene/my_scene.h"

namespace dz {

/// A scene that hosts a game, as the game sees it.
class GameHost : public MyScene {
public:
    const GameSceneData& sceneData() const { return info().params<GameSceneData>(); }

    /// The vehicle stands at the goal.
    virtual void finish() = 0;
    virtual void restart() = 0;
    virtual void home() = 0;

    /// Opens the overview. The game shows and hides it.
    Handle<DisplayObject> viewSwitchBttn;
};

}  // namespace dz
