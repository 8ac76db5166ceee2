#include "bricks/storage/buildable.h"

#include "bricks/storage/conversions.h"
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

/// Makes room for a picture to be written where a folder stands, which is kept under a free name. A file, a pipe or a
/// link in its place is written over, as a picture that does not load.
void clearPlaceOf(const std::string& picture) {
    if (!file_util::isDirectory(picture)) return;
    if (const std::optional<std::string> aside = file_util::moveAside(picture, "unreadable")) {
        logger().info(
            fmt::format("moving the folder {}, which stands in a picture's place, aside to {}", picture, *aside));
    } else {
        logger().error(fmt::format("cannot move the folder {}, which stands in a picture's place, aside", picture));
    }
}

/// Whether the folder's document has what a vehicle or a carriage is built from: a document with pieces and the sizes
/// of its pictures, and a body picture that loads. The card of a vehicle whose document is of an old grid version
/// rewrites it in today's form first, with new pictures, so that needs only to be one that can be rewritten. What it
/// lacks is told in the log, naming the file, and what follows from it.
bool isBuildableVehicle(const std::string& folder, bool isRewrittenWhenOld, std::string_view consequence) {
    const std::string file = folder + "data.json";
    const DocumentNotes note(file);
    // One that does not read, which the gallery's card asks first, reads as none with pieces.
    const SavedVehicle document = readSavedVehicle(file);
    if (document.children.empty()) {
        note("children", fmt::format("missing, or no piece that can be built, so {}", consequence));
        return false;
    }
    if (isRewrittenWhenOld && needsConversion(document)) {
        if (canBeConverted(document)) return true;
        note("children", fmt::format("pieces whose pictures cannot be drawn, too large for a texture or thinner than a "
                                     "pixel, so the document cannot be written in today's form, and {}",
                                     consequence));
        return false;
    }
    if (!document.imageWH) {
        note("imageWH", fmt::format("no sizes, nor pictures that tell them, so {}", consequence));
        return false;
    }
    if (!measurePicture(folder + "body.png")) {
        logger().info(fmt::format("{}body.png does not load, so {}", folder, consequence));
        return false;
    }
    return true;
}

}  // namespace

FolderDocument readFolderDocument(const std::string& folder) {
    const std::string path = folder + "data.json";
    if (!file_util::isPresent(path)) return {};
    FolderDocument read{.isPresent = true, .json = data().loadJsonSafe(path)};
    if (!read.json || !read.json->isObject()) {
        read.json.reset();
        return read;
    }
    read.vehicle = parseSavedVehicle(*read.json, path);
    return read;
}

void drawMissingPictures(const std::string& folder, std::string_view name, const SavedVehicle* document) {
    const bool needsThumb = !measurePicture(folder + "thumb.png");
    const bool needsBody = !measurePicture(folder + "body.png");
    if (!needsThumb && !needsBody) return;
    FolderDocument read;
    if (!document && !(read = readFolderDocument(folder)).vehicle.children.empty()) document = &read.vehicle;
    if (!document) {
        logger().info(fmt::format("the pictures of the vehicle {} are lost, and its document does not read", name));
        return;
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
}

bool mendTrain(const std::string& name, const StoredTrain& train) {
    if (train.isRefused) return false;
    for (const std::string& folder : train.carriageFolders) {
        // What a link leads to may lie anywhere.
        if (isOwnVehicleFolder(folder)) drawMissingPictures(folder, folder, nullptr);
    }
    if (!canBeBuilt(name, &train)) return false;
    const std::string picture = vehicleFolder(name) + "thumb.png";
    if (measurePicture(picture)) return true;
    logger().info("drawing the missing picture of the train " + name + " again");
    clearPlaceOf(picture);
    if (!train.drawPicture || !train.drawPicture(picture)) {
        logger().error("cannot draw the picture of the train " + name + " again, so its card stays bare");
    }
    return true;
}

bool canBeBuilt(std::string_view name, const StoredTrain* train) {
    if (!train) return isBuildableVehicle(vehicleFolder(name), true, "the vehicle cannot be built");
    if (train->isRefused) return false;
    bool isBuildable = true;
    for (const std::string& folder : train->carriageFolders) {
        if (!isOwnVehicleFolder(folder)) {
            logger().info(fmt::format("{} is {}, where the train keeps a carriage, so the train is refused", folder,
                                      file_util::isPresent(folder) ? "a link, or no folder" : "missing"));
            isBuildable = false;
            continue;
        }
        isBuildable = isBuildableVehicle(folder, false, "the train is refused") && isBuildable;
    }
    return isBuildable;
}

}  // namespace dz
