/*
 * Turns a remembered BackScene into the SceneInfo that enters it, passing the page number along
 * except for home.
 */
#include "shell/scene/scene_info.h"

namespace dz::scene_info {

SceneInfo of(BackScene scene, PageNo pageNo) {
    switch (scene) {
        case BackScene::Select: return select(pageNo);
        case BackScene::Gallery: return gallery(pageNo);
        case BackScene::EditorGallery: return editorGallery(pageNo);
        case BackScene::Home: break;
    }
    return home();
}

}  // namespace dz::scene_info
