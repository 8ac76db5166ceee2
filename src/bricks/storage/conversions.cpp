#include "bricks/storage/conversions.h"

#include "bricks/building/operation_record.h"
#include "bricks/storage/data_loader.h"
#include "bricks/storage/save.h"
#include "bricks/storage/vehicle_pictures.h"
#include "config/app_config.h"
#include "foundation/storage/data.h"

namespace dz {
namespace {

void call(const Callback& callback) {
    if (callback) callback();
}

/// Removes the group unless it is a vehicle that can be saved.
bool keepIfSound(PieceGroup& group) {
    const bool isSound = group.numChildren() > 0 && VehiclePictures::fits(group);
    if (!isSound) group.removeSelf();
    return isSound;
}

std::shared_ptr<SaveInfo> inPlaceInfo(const std::string& name) {
    return std::make_shared<SaveInfo>(SaveInfo{.documentName = name, .lastDocumentName = name});
}

}  // namespace

void oldToCurrent(TimerManager& timerMgr, const std::string& name, Callback onDone, Callback onFail) {
    const std::string folder = vehicleFolder(name);
    const SavedVehicle document = readSavedVehicle(folder + "data.json");
    if (document.gridVersion >= CURRENT_GRID_VERSION) return call(onDone);

    const DataLoader loader(stage(), document, LoadType::Edit);
    PieceGroup& group = loader.getView();
    if (!keepIfSound(group)) return call(onFail);

    OperationRecord recorder;
    recorder.setData(parseOperationLog(data().loadJsonSafe(folder + "record.json").value_or(Json())), group);
    if (group.wasShifted()) recorder.recordPositions(group);
    const SaveContext context{.timerMgr = timerMgr,
                              .info = inPlaceInfo(name),
                              .operationRecorder = &recorder,
                              .dataLoader = &loader,
                              .oldVersionInfo = OldVersionInfo{.basePath = folder, .keepsOrigin = true}};
    saveToFile(
        context, group, [onDone = std::move(onDone)](const std::string&) { call(onDone); }, std::move(onFail));
}

void genDownloadData(TimerManager& timerMgr, const SavedVehicle& document, const Json& id, const std::string& name,
                     Callback onDone, Callback onFail) {
    if (document.isDamaged) return call(onFail);
    PieceGroup& group = loadSimpleCar(stage(), document);
    if (!keepIfSound(group)) return call(onFail);

    group.courseName = "dw_" + id.text(id.dump());
    group.gridScale = appConfig().game.gridScale;
    const GalleryEntry entry{.name = name, .uploaded = true, .id = id};
    const SaveContext context{.timerMgr = timerMgr,
                              .info = inPlaceInfo(name),
                              .oldVersionInfo = OldVersionInfo{.basePath = vehicleFolder(name), .savedItem = entry}};
    saveToFile(
        context, group, [onDone = std::move(onDone)](const std::string&) { call(onDone); }, std::move(onFail));
}

}  // namespace dz
