#pragma once

#include "shell/scene/my_scene.h"
#include "shell/scene/scene_helper.h"

namespace dz {

/// The relay scene: shows nothing for a moment, then goes on to the scene that it was entered with.
class EmptyScene : public MyScene {
    static constexpr Millis PAUSE = 100ms;

    void onCreate() override {
        timerMgr.setTimeout(PAUSE, [this] { gotoScene(info().params<SceneInfo>()); });
    }
};

}  // namespace dz
