/*
 * Gives scenes a short way to change scene and to remember things between visits, through the
 * scene manager and the SceneVariables service. The way back is stored as a BackScene, not as a
 * name, and stays until the next setGameBackScene.
 */
#include "shell/scene/scene_helper.h"

#include "engine/engine.h"
#include "shell/scene/scene_manager.h"

namespace dz {
namespace {

BackScene backSceneFor(std::string_view name) {
    if (name == scene_name::EDITOR_GALLERY) return BackScene::EditorGallery;
    if (name == scene_name::GALLERY) return BackScene::Gallery;
    if (name == scene_name::SELECT) return BackScene::Select;
    // Names without a BackScene of their own end here, and so does the empty name from before the
    // first scene.
    return BackScene::Home;
}

}  // namespace

SceneVariables& sceneVariables() {
    return engine().service<SceneVariables>();
}

void gotoScene(SceneInfo info, SceneTransition transition) {
    sceneManager().gotoScene(std::move(info), transition);
}

void setGameBackScene(WhichScene which) {
    const SceneManager& scenes = sceneManager();
    sceneVariables().gameBackScene =
        backSceneFor(which == WhichScene::Previous ? scenes.previousName() : scenes.currentName());
}

std::optional<BackScene> getGameBackScene() {
    return sceneVariables().gameBackScene;
}

}  // namespace dz
