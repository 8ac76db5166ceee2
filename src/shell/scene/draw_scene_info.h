#pragma once

#include <memory>
#include <optional>
#include <string>

namespace dz {

class SavedDataManager;
struct OperationLog;
struct SavedItemInfo;
struct SavedVehicle;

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

    /// A vehicle to edit that is in no file, in place of `dataPath`, and how it was built.
    std::shared_ptr<const SavedVehicle> data = {};
    std::shared_ptr<const OperationLog> record = {};

    /// For a template of the developers' gallery, which is saved there instead of in the child's.
    std::shared_ptr<const SavedItemInfo> savedItemInfo = {};
    std::shared_ptr<SavedDataManager> savedDataMgr = {};
};

}  // namespace dz
