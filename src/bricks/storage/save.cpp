/*
 * Turns a group of pieces into a document, then either hands it to a save job together with the
 * group that its pictures are made of, or measures it and returns it without starting a job.
 * Measuring is done on a second group loaded from the document, except when a save carries old
 * version info. Two smaller functions change what is already stored: one clears the temporary flag
 * of a gallery entry, the other replaces the sound in a document.
 */
#include "bricks/storage/save.h"

#include "bricks/building/operation_record.h"
#include "bricks/catalogue/editor_grid.h"
#include "bricks/storage/body_shapes.h"
#include "bricks/storage/data_loader.h"
#include "bricks/storage/save_job.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"

namespace dz {
namespace {

constexpr std::string_view REMOTE_GRID_VERSION = "5.2";

/// Also brings the blocks' own cell ids up to date. The bounds are left to be measured on the copy that the pictures
/// are made of, which the editor's selection outlines do not widen.
SavedVehicle describe(PieceGroup& group, std::string_view gridVersion) {
    const Device& device = engine().device();
    SavedVehicle document{.gridVersion = std::string(gridVersion),
                          .gridScale = group.gridScale,
                          .gridOrigin = layout().SCREEN_BOUNDS.topLeft(),
                          .devicePixels = Vec2(device.pixelWidth, device.pixelHeight),
                          .fromTpl = group.courseName,
                          .editTimes = group.editTimes};
    const BaseGrid grid = editorGrid();
    for (Piece* piece : piecesOf(group)) {
        // The fresh id goes into the live piece as well as the document. A piece that is no block
        // gets no id in the document, whatever it holds itself, since its position alone places
        // it.
        if (piece->isBlock()) piece->gridId = blockCellId(grid, piece->position());
        document.children.push_back({.name = piece->name(),
                                     .blockType = piece->blockType,
                                     .position = piece->position(),
                                     .scale = OperationRecord::getObjectScale(*piece),
                                     .gridId = piece->isBlock() ? piece->gridId : std::nullopt,
                                     .rotation = piece->rotation(),
                                     .anchor = piece->anchor(),
                                     .wh = piece->size(),
                                     .contentWH = piece->contentSize()});
    }
    return document;
}

}  // namespace

void saveToFile(const SaveContext& context, PieceGroup& group, std::function<void(const std::string&)> onSaved,
                Callback onFail, bool isTemp) {
    SavedVehicle document = describe(group, CURRENT_GRID_VERSION);
    // United from the live group and stored first, so that the document already carries the shapes
    // when the copy is loaded from it.
    document.bodyShapes = unitedBodyShapes(group);
    // With oldVersionInfo set no copy is loaded: the bounds are measured on the group itself, and
    // the job is given that same group.
    PieceGroup& copy = context.oldVersionInfo ? group : loadSimpleCar(stage(), document);
    document.bounds = copy.localBounds().value_or(Rect{});
    SaveJob::start(context, std::move(document), copy,
                   {.bodyStyle = VehiclePictures::GALLERY_BODY,
                    .isTemp = isTemp,
                    .onSaved = std::move(onSaved),
                    .onFail = std::move(onFail)});
}

void saveToFile2(const SaveContext& context, PieceGroup& group, std::function<void(const BodyShapes&)> onDone,
                 Callback onFail) {
    SavedVehicle document = describe(group, REMOTE_GRID_VERSION);
    PieceGroup& copy = loadSimpleCar(stage(), document);
    document.bounds = copy.localBounds().value_or(Rect{});
    // The shapes are worked out here, as the lambda is built and before the job is given the copy,
    // so what onDone receives does not depend on what the job does to the copy. The saved path is
    // ignored.
    auto onSaved = [onDone = std::move(onDone), mesh = perPieceBodyShapes(copy)](const std::string&) {
        if (onDone) onDone(mesh);
    };
    SaveContext newFolder = context;
    // Cleared on a local copy, so the caller's context keeps its own value.
    newFolder.oldVersionInfo.reset();
    SaveJob::start(newFolder, std::move(document), copy,
                   {.bodyStyle = VehiclePictures::REMOTE_BODY,
                    .isTemp = true,
                    .onSaved = std::move(onSaved),
                    .onFail = std::move(onFail)});
}

// The order of the steps makes the results: bounds and thumbnail size come from the whole vehicle,
// body bounds and body size from what is left without wheels and machine stickers, and the block
// bounds come last, since reduceToBlocks cuts the copy down further. A measurement moved past a
// removal would miss the removed pieces. Only the copy loses pieces; in the live group just the
// blocks' cell ids are renewed.
SavedVehicle getSavedData(PieceGroup& group) {
    SavedVehicle document = describe(group, REMOTE_GRID_VERSION);
    PieceGroup& copy = loadSimpleCar(stage(), document);
    VehiclePictures pictures(copy);
    document.bounds = pictures.bounds();
    const Vec2 thumbSize = pictures.getSavedWH(VehiclePictures::THUMB_PIXELS_PER_UNIT);
    // Here the stickers of a machine count as body: removing the machine releases them.
    for (Piece* piece : piecesOf(copy)) {
        if (piece->isWheel() || pasterIsMachine(piece->name())) piece->removeSelf();
    }
    document.bodyBounds = pictures.bounds();
    document.imageWH = {.thumb = thumbSize, .body = pictures.getSavedWH(VehiclePictures::REMOTE_BODY.pixelsPerUnit)};
    document.blockBounds = pictures.reduceToBlocks();
    return document;
}

void updateCurrentSave(const SaveInfo& info) {
    GalleryList gallery = GalleryList::load();
    GalleryEntry* entry = gallery.find(info.documentName);
    // A name that the list does not hold ends here, without the list being written.
    if (!entry) return;
    entry->isTemp = false;
    // On failure the vehicle stays temporary, which the next save of it puts right.
    std::ignore = gallery.save();
}

// Sets the "sound" key alone and writes the whole document back, so its other keys stay. A
// document that does not load, or whose root is no object, is left as it is, and the answer is
// false.
bool saveVehicleSound(const std::string& documentPath, const VehicleSound& sound) {
    std::optional<Json> document = data().loadJsonSafe(documentPath);
    if (!document || !document->isObject()) return false;
    document->set("sound", toJson(sound));
    return data().save(documentPath, *document);
}

}  // namespace dz
