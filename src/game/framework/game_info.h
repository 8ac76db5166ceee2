#pragma once

#include <string>

#include "bricks/tables/levels_setting.h"

namespace dz {

/// Which game a scene asks the factory for.
struct GameInfo {
    explicit GameInfo(const std::string& name, const std::string& gameName = "game")
        : name(name), soundPrefix(name == "train" ? "car" : name), gameRequirePath(name + "." + gameName) {}

    std::string name;
    /// The ids of the game's own sounds begin with this.
    std::string soundPrefix;
    /// Its row in the factory's table.
    std::string gameRequirePath;
};

/// What the game scene is entered with: `gotoScene(scene_info::game2(pageNo, GameSceneData{...}))`.
struct GameSceneData {
    LevelInfo levelInfo;
    /// The vehicle's folder under "data/", or a path that begins with "course_data".
    std::string rolePathName;
    std::string courseName = "train";
    std::string gameName = "game";

    const std::string& levelID() const { return levelInfo.levelId; }
    /// The vehicle's folder in the documents directory, ending in "/".
    std::string savedDir() const {
        return (rolePathName.starts_with("course_data") ? "" : "data/") + rolePathName + "/";
    }
};

}  // namespace dz
