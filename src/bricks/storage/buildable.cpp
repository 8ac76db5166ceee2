#include "bricks/storage/buildable.h"

#include <functional>
#include <map>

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
/// of its pictures, and a body picture that loads, told from the document as read (`document`, none when it has no
/// piece that builds) and the sizes of the pictures. The card of a vehicle whose document is of an old grid version
/// rewrites it in today's form first, with new pictures, so that needs only to be one that can be rewritten. What it
/// lacks is told in the log, naming the file, and what follows from it.
bool isBuildableVehicle(const std::string& folder, const SavedVehicle* document, const PictureSizes& pictures,
                        bool isRewrittenWhenOld, std::string_view consequence) {
    const std::string file = folder + "data.json";
    const DocumentNotes note(file);
    // One that does not read, which the gallery's card asks first, reads as none with pieces.
    if (!document) {
        note("children", fmt::format("missing, or no piece that can be built, so {}", consequence));
        return false;
    }
    // As the card reads it, which measures the sizes that the document lacks from the pictures.
    std::optional<SavedVehicle> measured;
    if (!document->imageWH) {
        takeImageSizesFrom(measured.emplace(*document), file, pictures);
        document = &*measured;
    }
    if (isRewrittenWhenOld && needsConversion(*document)) {
        if (canBeConverted(*document)) return true;
        note("children", fmt::format("pieces whose pictures cannot be drawn, too large for a texture or thinner than a "
                                     "pixel, so the document cannot be written in today's form, and {}",
                                     consequence));
        return false;
    }
    if (!document->imageWH) {
        note("imageWH", fmt::format("no sizes, nor pictures that tell them, so {}", consequence));
        return false;
    }
    if (!pictures.body) {
        logger().info(fmt::format("{}body.png does not load, so {}", folder, consequence));
        return false;
    }
    return true;
}

/// The sizes of the pictures that the check asks of a document: the thumbnail's only when it holds no sizes.
PictureSizes picturesAskedOf(const std::string& folder, const SavedVehicle* document) {
    if (!document) return {};
    return {.thumb = document->imageWH ? std::nullopt : measurePicture(folder + "thumb.png"),
            .body = measurePicture(folder + "body.png")};
}

/// Whether the train's reader accepts it and each of its carriages' folders is its own and passes
/// `isBuildableCarriage`.
bool isBuildableTrain(const StoredTrain& train,
                      const std::function<bool(const std::string& folder)>& isBuildableCarriage) {
    if (train.isRefused) return false;
    bool isBuildable = true;
    for (const std::string& folder : train.carriageFolders) {
        if (!isOwnVehicleFolder(folder)) {
            logger().info(fmt::format("{} is {}, where the train keeps a carriage, so the train is refused", folder,
                                      file_util::isPresent(folder) ? "a link, or no folder" : "missing"));
            isBuildable = false;
            continue;
        }
        isBuildable = isBuildableCarriage(folder) && isBuildable;
    }
    return isBuildable;
}

constexpr std::string_view VEHICLE_REFUSED = "the vehicle cannot be built", TRAIN_REFUSED = "the train is refused";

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

PictureSizes drawMissingPictures(const std::string& folder, std::string_view name, const SavedVehicle* document) {
    PictureSizes sizes = measurePictures(folder);
    const bool needsThumb = !sizes.thumb, needsBody = !sizes.body;
    if (!needsThumb && !needsBody) return sizes;
    if (!document) {
        logger().info(fmt::format("the pictures of the vehicle {} are lost, and its document does not read", name));
        return sizes;
    }
    logger().info(fmt::format("drawing the missing pictures of the vehicle {} again", name));
    VehiclePictures pictures(loadSimpleCar(stage(), *document));
    if (needsThumb) {
        clearPlaceOf(folder + "thumb.png");
        sizes.thumb = pictures.write(folder + "thumb.png", VehiclePictures::THUMB_PIXELS_PER_UNIT);
    }
    pictures.reduceToBody(VehiclePictures::GALLERY_BODY);
    if (needsBody) {
        clearPlaceOf(folder + "body.png");
        sizes.body = pictures.write(folder + "body.png", VehiclePictures::GALLERY_BODY.pixelsPerUnit);
    }
    if (!sizes.thumb || !sizes.body)
        logger().error(fmt::format("cannot draw the pictures of the vehicle {} again", name));
    return sizes;
}

bool mendVehicle(std::string_view name, const SavedVehicle* document) {
    const std::string folder = vehicleFolder(name);
    const PictureSizes pictures = drawMissingPictures(folder, name, document);
    return isBuildableVehicle(folder, document, pictures, true, VEHICLE_REFUSED);
}

bool mendVehicle(std::string_view name) {
    const FolderDocument read = readFolderDocument(vehicleFolder(name));
    return mendVehicle(name, read.withPieces());
}

bool mendTrain(const std::string& name, const StoredTrain& train) {
    if (train.isRefused) return false;
    struct Carriage {
        FolderDocument document;
        PictureSizes pictures;
    };
    std::map<std::string, Carriage> carriages;
    for (const std::string& folder : train.carriageFolders) {
        // What a link leads to may lie anywhere.
        if (!isOwnVehicleFolder(folder) || carriages.contains(folder)) continue;
        Carriage& carriage = carriages[folder];
        carriage.document = readFolderDocument(folder);
        carriage.pictures = drawMissingPictures(folder, folder, carriage.document.withPieces());
    }
    const bool isBuildable = isBuildableTrain(train, [&carriages](const std::string& folder) {
        const Carriage& carriage = carriages.at(folder);
        return isBuildableVehicle(folder, carriage.document.withPieces(), carriage.pictures, false, TRAIN_REFUSED);
    });
    if (!isBuildable) return false;
    const std::string picture = vehicleFolder(name) + "thumb.png";
    if (measurePicture(picture)) return true;
    logger().info("drawing the missing picture of the train " + name + " again");
    clearPlaceOf(picture);
    if (!train.drawPicture || !train.drawPicture(picture)) {
        logger().error("cannot draw the picture of the train " + name + " again, so its card stays bare");
    }
    return true;
}

bool canBeBuiltAsRead(std::string_view name, const SavedVehicle* document) {
    const std::string folder = vehicleFolder(name);
    return isBuildableVehicle(folder, document, picturesAskedOf(folder, document), true, VEHICLE_REFUSED);
}

bool canBeBuilt(std::string_view name, const StoredTrain* train) {
    const auto isBuildable = [](const std::string& folder, bool isRewrittenWhenOld, std::string_view consequence) {
        const FolderDocument read = readFolderDocument(folder);
        return isBuildableVehicle(folder, read.withPieces(), picturesAskedOf(folder, read.withPieces()),
                                  isRewrittenWhenOld, consequence);
    };
    if (!train) return isBuildable(vehicleFolder(name), true, VEHICLE_REFUSED);
    return isBuildableTrain(*train,
                            [&](const std::string& folder) { return isBuildable(folder, false, TRAIN_REFUSED); });
}

}  // namespace dz
