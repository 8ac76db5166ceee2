/*
 * Rewrites stored vehicles by building their pieces on the stage and handing the resulting group
 * to `saveToFile`. The two rewriting functions share one course: turn away what needs no work or
 * cannot be read, load the pieces, check the group, then fill a `SaveContext` and start the save.
 * A group that fails the check is taken off the stage before the function reports it. Failures
 * found before the save call `onFail` directly; after that the callback belongs to the save.
 */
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

/// Whether the group is a vehicle that can be saved.
bool isSound(const PieceGroup& group) {
    // The count goes first, so a group without pieces is not measured for its pictures.
    return group.numChildren() > 0 && VehiclePictures::fits(group);
}

/// Removes the group unless it is a vehicle that can be saved.
bool keepIfSound(PieceGroup& group) {
    if (isSound(group)) return true;
    group.removeSelf();
    return false;
}

std::shared_ptr<SaveInfo> inPlaceInfo(const std::string& name) {
    // The new and the last name are the same, so the save stays under that name.
    return std::make_shared<SaveInfo>(SaveInfo{.documentName = name, .lastDocumentName = name});
}

}  // namespace

bool needsConversion(const SavedVehicle& document) {
    return document.gridVersion < CURRENT_GRID_VERSION;
}

bool canBeConverted(const SavedVehicle& document) {
    const DataLoader loader(stage(), document, LoadType::Edit);
    PieceGroup& group = loader.getView();
    if (!isSound(group)) {
        group.removeSelf();
        return false;
    }
    // The sizes of the pictures that its save draws, which the document stores, must be sizes that it reads back: a
    // vehicle thinner than a pixel would be rewritten as one that cannot be built.
    VehiclePictures pictures(group);
    // The thumbnail has to be measured first: `reduceToBody` changes the group, and the second
    // size is taken from what it leaves.
    const Vec2 thumb = pictures.getSavedWH(VehiclePictures::THUMB_PIXELS_PER_UNIT);
    pictures.reduceToBody(VehiclePictures::GALLERY_BODY);
    return SavedVehicle::ImageSizes::of(thumb, pictures.getSavedWH(VehiclePictures::GALLERY_BODY.pixelsPerUnit))
        .has_value();
}

void oldToCurrent(TimerManager& timerMgr, const std::string& name, Callback onDone, Callback onFail) {
    const std::string folder = vehicleFolder(name);
    const SavedVehicle document = readSavedVehicle(folder + "data.json");
    if (!needsConversion(document)) return call(onDone);

    const DataLoader loader(stage(), document, LoadType::Edit);
    PieceGroup& group = loader.getView();
    if (!keepIfSound(group)) return call(onFail);

    OperationRecord recorder;
    // When record.json cannot be loaded the parser gets a default `Json`, so a vehicle without a
    // record still goes through the same steps.
    recorder.setData(parseOperationLog(data().loadJsonSafe(folder + "record.json").value_or(Json())), group);
    // Loading may move the pieces to bring them onto the screen. The positions are then recorded
    // anew, since those in the log belong to the old place.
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

    // A text id is used as it stands and a number in its JSON form, so the number 42 gives
    // "dw_42".
    group.courseName = "dw_" + id.text(id.dump());
    // The loader has rebuilt the pieces on this device's grid, so the group takes this device's
    // scale too.
    group.gridScale = appConfig().game.gridScale;
    const GalleryEntry entry{.name = name, .uploaded = true, .id = id};
    const SaveContext context{.timerMgr = timerMgr,
                              .info = inPlaceInfo(name),
                              .oldVersionInfo = OldVersionInfo{.basePath = vehicleFolder(name), .savedItem = entry}};
    saveToFile(
        context, group, [onDone = std::move(onDone)](const std::string&) { call(onDone); }, std::move(onFail));
}

}  // namespace dz
