#pragma once

#include "shell/scene/scene_info.h"
#include "shell/scene/scene_transition.h"

namespace dz {

/// What scenes remember from one visit to the next. Kept for the run of the app, never saved.
/// The course editor's tabs: the page that each was on, and the one in front.
struct EditorCoursePages {
    std::vector<std::pair<int, int>> pages;  ///< Tab id and page number, both from 1.
    int currentTab = 1;
};

struct SceneVariables {
    std::optional<BackScene> gameBackScene;
    std::optional<int> galleryPageNo;
    std::optional<int> selectPageNo;
    std::optional<EditorCoursePages> editorCoursePageNo;
    std::optional<int> levelSelectPageNo;
};

SceneVariables& sceneVariables();

/// Changes scene: at once, unless a transition is given.
void gotoScene(SceneInfo info, SceneTransition transition = {});

enum class WhichScene { Previous, Current };

/// Remembers that scene as the one that the editor and the game go back to; any but a gallery or the course selection
/// counts as home.
void setGameBackScene(WhichScene which);
std::optional<BackScene> getGameBackScene();

}  // namespace dz
