#pragma once

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/core/signal.h"

// Writes a group of pieces as a vehicle's folder: data.json, record.json, thumb.png and body.png. A save returns at
// once and takes 300 ms of the context's timers; when they are cancelled it stops, and calls nobody. Writes that fail
// are tried ten times. Then the user is told, `onFail` follows the alert's OK, and all that was saved before is as it
// was.
namespace dz {

class DataLoader;
class OperationRecord;
class PieceGroup;
class TimerManager;

/// A template of the developers' course editor, which is saved into its own folder and list.
struct SavedItemInfo {
    std::string dataPath() const { return dir + "/data.json"; }
    std::string thumbPath() const { return dir + "/thumb.png"; }
    std::string bodyPath() const { return dir + "/body.png"; }

    std::string id, dir, sname, target;
    int tabId = 0;  ///< From 1.
};

class SavedDataManager {
public:
    virtual ~SavedDataManager() = default;
    /// Lists the item in its tab; false when the list could not be written.
    virtual bool add(const SavedItemInfo& item, bool isTemp) = 0;
    virtual std::string listFileName() const = 0;
};

/// Which vehicle an editor is working on. Each save moves it on to a new folder, and a failed one moves it back.
struct SaveInfo {
    std::string documentName = "new";
    std::string lastDocumentName;
    int pageNo = 1;  ///< The gallery page to go back to; 1 once the vehicle has become the newest.
    std::optional<SavedItemInfo> savedItemInfo;
    std::shared_ptr<SavedDataManager> savedDataMgr;
};

/// For a save that writes into a given folder, and uses up the saved group for its pictures.
struct OldVersionInfo {
    std::string basePath;                   ///< With its "/" at the end.
    bool isTheSameDir = false;              ///< The gallery list is left alone.
    std::optional<GalleryEntry> savedItem;  ///< What to list when no entry is replaced.
    bool keepsOrigin = false;               ///< The new entry keeps `uploaded` and `id` of the one it replaces.
};

struct SaveContext {
    TimerManager& timerMgr;
    std::shared_ptr<SaveInfo> info;
    // These two are read when the save starts, and not kept.
    const OperationRecord* operationRecorder = nullptr;
    const DataLoader* dataLoader = nullptr;  ///< What the vehicle was opened with; its engine sound is carried over.
    std::optional<OldVersionInfo> oldVersionInfo;
};

/// `onSaved` gets the name of the vehicle's folder, or the path of a template's.
void saveToFile(const SaveContext& context, PieceGroup& group, std::function<void(const std::string&)> onSaved,
                Callback onFail, bool isTemp = false);

/// Writes a temporary vehicle of grid version 5.2, and hands `onDone` the triangles of its pieces.
void saveToFile2(const SaveContext& context, PieceGroup& group, std::function<void(const BodyShapes&)> onDone,
                 Callback onFail);

/// The document that `saveToFile2` would write.
SavedVehicle getSavedData(PieceGroup& group);

/// Makes the temporary save of a test drive permanent.
void updateCurrentSave(const SaveInfo& info);

/// Writes the engine sound into a vehicle's data.json, leaving all else in it as it is.
[[nodiscard]] bool saveVehicleSound(const std::string& documentPath, const VehicleSound& sound);

}  // namespace dz
