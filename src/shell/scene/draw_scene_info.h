#pragma once

#include <optional>
#include <string>

namespace dz {

/// What the drawing scene is entered with: `gotoScene(scene_info::draw({...}))`.
struct DrawSceneInfo {
    /// The saved vehicle that is being edited again.
    struct DataInfo {
        std::string name;
        std::string dataPath;
    };

    std::optional<int> pageNo;
    /// "free", or the name of a course model.
    std::string courseName = "free";
    /// The data.json of the vehicle or of the course model; empty for a new free build.
    std::string dataPath;
    std::optional<DataInfo> dataInfo;
    int levelID = 1;
};

}  // namespace dz
