/*
 * Ties each scene name to the class that stands for it, in the shared scene manager. Code that
 * changes scenes by name thus needs no header of the scene itself, and a new scene needs both its
 * constant and a row here.
 */
#include "app/registries/registries.h"
#include "devtools/editor_gallery/editor_gallery_scene.h"
#include "editor/draw_scene.h"
#include "game/game_scene.h"
#include "screens/create_train/create_train_scene.h"
#include "screens/gallery/gallery_scene.h"
#include "screens/home/home_scene.h"
#include "screens/online_gallery/online_gallery_scene.h"
#include "screens/parents/purchase_scene.h"
#include "screens/select/select_scene.h"
#include "shell/scene/scene_empty.h"
#include "shell/scene/scene_manager.h"

namespace dz {

void registerScenes() {
    SceneManager& scenes = sceneManager();
    scenes.add<HomeScene>(scene_name::HOME);
    scenes.add<SelectScene>(scene_name::SELECT);
    scenes.add<CreateTrainScene>(scene_name::CREATE_TRAIN);
    scenes.add<GalleryScene>(scene_name::GALLERY);
    // The online gallery goes by the name WEBVIEW, so look for that constant when tracing who
    // opens it.
    scenes.add<OnlineGalleryScene>(scene_name::WEBVIEW);
    scenes.add<EmptyScene>(scene_name::EMPTY);
    scenes.add<DrawScene>(scene_name::DRAW);
    scenes.add<GameScene>(scene_name::GAME);
    scenes.add<PurchaseScene>(scene_name::PURCHASE);
    scenes.add<EditorGalleryScene>(scene_name::EDITOR_GALLERY);
}

}  // namespace dz
