#include "app/registries/registries.h"
#include "shell/scene/scene_empty.h"
#include "shell/scene/scene_manager.h"

namespace dz {

void registerScenes() {
    SceneManager& scenes = sceneManager();
    scenes.add<EmptyScene>(scene_name::EMPTY);
}

}  // namespace dz
