#include "bricks/storage/buildable.h"

#include "bricks/storage/data_loader.h"
#include "bricks/storage/document_notes.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/storage/vehicle_pictures.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

/// The vehicle of a folder's document when it has pieces, which its pictures can be drawn from.
std::optional<SavedVehicle> vehicleWithPiecesIn(const std::string& folder) {
    const std::string path = folder + "data.json";
    const std::optional<Json> document = data().loadJsonSafe(path);
    if (!document || !document->isObject()) return std::nullopt;
    SavedVehicle vehicle = parseSavedVehicle(*document, path);
    return vehicle.children.empty() ? std::nullopt : std::optional(std::move(vehicle));
}

/// Makes room for a picture to be written where a folder stands, which is kept under a free name. A file, a pipe or a
/// link in its place is written over, as a picture that does not load.
void clearPlaceOf(const std::string& picture) {
    if (!file_util::isDirectory(picture)) return;
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.unreadable{}", picture, number);
        if (file_util::isPresent(aside)) continue;
        if (file_util::rename(picture, aside)) {
            logger().info(
                fmt::format("moving the folder {}, which stands in a picture's place, aside to {}", picture, aside));
        } else {
            logger().error(fmt::format("cannot move the folder {}, which stands in a picture's place, aside", picture));
        }
        return;
    }
}

}  // namespace

bool drawMissingPictures(const std::string& folder, std::string_view name, const SavedVehicle* document) {
    const bool needsThumb = !measurePicture(folder + "thumb.png");
    const bool needsBody = !measurePicture(folder + "body.png");
    if (!needsThumb && !needsBody) return true;
    std::optional<SavedVehicle> read;
    if (!document && (read = vehicleWithPiecesIn(folder))) document = &*read;
    if (!document) {
        logger().info(fmt::format("the pictures of the vehicle {} are lost, and its document does not read", name));
        return !needsBody;
    }
    logger().info(fmt::format("drawing the missing pictures of the vehicle {} again", name));
    VehiclePictures pictures(loadSimpleCar(stage(), *document));
    if (needsThumb) clearPlaceOf(folder + "thumb.png");
    const bool isThumbDrawn =
        !needsThumb || pictures.write(folder + "thumb.png", VehiclePictures::THUMB_PIXELS_PER_UNIT);
    pictures.reduceToBody(VehiclePictures::GALLERY_BODY);
    if (needsBody) clearPlaceOf(folder + "body.png");
    const bool isBodyDrawn =
        !needsBody || pictures.write(folder + "body.png", VehiclePictures::GALLERY_BODY.pixelsPerUnit);
    if (!isThumbDrawn || !isBodyDrawn)
        logger().error(fmt::format("cannot draw the pictures of the vehicle {} again", name));
    return isBodyDrawn;
}

bool isBuildableCarriage(const std::string& folder, bool isBodyLoading) {
    const std::string file = folder + "data.json";
    const SavedVehicle document = readSavedVehicle(file);
    const DocumentNotes note(file);
    if (document.children.empty()) {
        note("children", "missing, or no piece that can be built, so the train is refused");
        return false;
    }
    if (!document.imageWH) {
        note("imageWH", "no sizes, nor pictures that tell them, so the train is refused");
        return false;
    }
    if (!isBodyLoading) {
        logger().info(folder + "body.png does not load, so the train is refused");
        return false;
    }
    return true;
}

bool mendTrain(const std::string& name, const StoredTrain& train) {
    if (train.isRefused) return false;
    bool isBuildable = true;
    for (const std::string& folder : train.carriageFolders) {
        // What a link leads to is nothing that the train page copied, and may lie anywhere; a missing folder is told
        // below, by its document.
        if (file_util::isPresent(folder) && !isOwnVehicleFolder(folder)) {
            logger().info(folder +
                          " is a link, or no folder, where the train keeps a carriage, so the train is refused");
            isBuildable = false;
            continue;
        }
        const bool isBodyLoading = drawMissingPictures(folder, folder, nullptr);
        isBuildable = isBuildableCarriage(folder, isBodyLoading) && isBuildable;
    }
    const std::string picture = vehicleFolder(name) + "thumb.png";
    if (!isBuildable || measurePicture(picture)) return isBuildable;
    logger().info("drawing the missing picture of the train " + name + " again");
    clearPlaceOf(picture);
    if (!train.drawPicture || !train.drawPicture(picture)) {
        logger().error("cannot draw the picture of the train " + name + " again, so its card stays bare");
    }
    return true;
}

}  // namespace dz
