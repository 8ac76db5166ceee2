#include "app/registries/registries.h"
#include "editor/draw_scene.h"
#include "game/game_scene.h"
#include "shell/scene/scene_empty.h"
#include "shell/scene/scene_manager.h"

namespace dz {

void registerScenes() {
    SceneManager& scenes = sceneManager();
    scenes.add<EmptyScene>(scene_name::EMPTY);
    scenes.add<DrawScene>(scene_name::DRAW);
    scenes.add<GameScene>(scene_name::GAME);
}

}  // namespace dz
