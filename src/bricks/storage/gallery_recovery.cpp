#include "bricks/storage/gallery_recovery.h"

#include <algorithm>
#include <map>

#include "bricks/storage/data_loader.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/storage/vehicle_pictures.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/path_safety.h"

namespace dz {
namespace {

constexpr const char* VEHICLES = "data";
constexpr const char* UNFINISHED = "@tmp";

/// The vehicle folders on disk, oldest document first; a folder without a document comes first.
std::vector<std::string> foldersByAge() {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> aged;
    for (const std::string& name : file_util::getFilesInDirectory(VEHICLES).value_or(std::vector<std::string>{})) {
        if (!isPlainName(name) || !file_util::isDirectory(vehicleFolder(name))) continue;
        const auto document = file_util::getAttributes(vehicleFolder(name) + "data.json");
        aged.emplace_back(document ? document->modification : std::filesystem::file_time_type::min(), name);
    }
    std::ranges::sort(aged);
    std::vector<std::string> names;
    for (auto& [age, name] : aged) names.push_back(std::move(name));
    return names;
}

/// What a write left when the app stopped before the file took its place, anywhere in the documents.
void removeUnfinishedFiles() {
    for (const std::string& file : file_util::dirRecursive("").files) {
        if (!file.ends_with(UNFINISHED)) continue;
        logger().info("removing the unfinished file " + file);
        file_util::deleteFile(file);
    }
}

/// What a folder's document reads as. It is read once, since start-up asks of every folder that no entry names.
struct Contents {
    /// A vehicle with pieces, which its pictures can be drawn from.
    std::optional<SavedVehicle> vehicle;
    /// No vehicle's, but a train's.
    bool isTrain = false;
};

Contents contentsOf(std::string_view name) {
    if (!isPlainName(name)) return {};
    const std::string path = vehicleFolder(name) + "data.json";
    const std::optional<Json> document = data().loadJsonSafe(path);
    if (!document || !document->isObject()) return {};
    SavedVehicle vehicle = parseSavedVehicle(*document, path);
    if (!vehicle.isDamaged && !vehicle.children.empty()) return {.vehicle = std::move(vehicle)};
    // A damaged vehicle's document would read as a train of that one vehicle.
    if (vehicle.hasMark) return {};
    // Without the reader every train's folder would pass for an unfinished vehicle's, which goes.
    const TrainDocuments& trains = trainDocuments();
    require(static_cast<bool>(trains.reads),
            "cannot tell whether {} holds a train: no reader of trains' documents is set", vehicleFolder(name));
    return {.isTrain = trains.reads(*document, path)};
}

bool isQueuedForRemoval(const std::string& name) {
    return file_util::exists(deletionMarkOf(name));
}

/// Draws what the folder lacks of its pictures, as a save draws them, from the document: the one given, or else the
/// folder's, which is read only when a picture is lacking.
void drawMissingPictures(const std::string& name, const SavedVehicle* document) {
    const std::string folder = vehicleFolder(name);
    const bool needsThumb = !measurePicture(folder + "thumb.png");
    const bool needsBody = !measurePicture(folder + "body.png");
    if (!needsThumb && !needsBody) return;
    std::optional<SavedVehicle> read;
    if (!document && (read = contentsOf(name).vehicle)) document = &*read;
    if (!document) {
        logger().info("the pictures of the vehicle " + name + " are lost, and its document does not read");
        return;
    }
    logger().info("drawing the missing pictures of the vehicle " + name + " again");
    VehiclePictures pictures(loadSimpleCar(stage(), *document));
    bool isDrawn = !needsThumb || pictures.write(folder + "thumb.png", VehiclePictures::THUMB_PIXELS_PER_UNIT);
    pictures.reduceToBody(VehiclePictures::GALLERY_BODY);
    isDrawn =
        (!needsBody || pictures.write(folder + "body.png", VehiclePictures::GALLERY_BODY.pixelsPerUnit)) && isDrawn;
    if (!isDrawn) logger().error("cannot draw the pictures of the vehicle " + name + " again");
}

/// Leaves out each entry whose folder is gone or is no folder, which would be a card that opens nothing. True when
/// there was one.
bool dropEntriesWithoutFolders(GalleryList& list) {
    return std::erase_if(list.entries, [](const GalleryEntry& entry) {
               if (file_util::isDirectory(vehicleFolder(entry.name))) return false;
               logger().info("leaving " + entry.name + " out of the gallery list, since it names no folder");
               return true;
           }) > 0;
}

}  // namespace

TrainDocuments& trainDocuments() {
    return engine().service<TrainDocuments>();
}

GalleryList listFromFolders() {
    GalleryList list;
    for (const std::string& name : foldersByAge()) {
        if (isQueuedForRemoval(name)) continue;
        const Contents contents = contentsOf(name);
        if (contents.vehicle || contents.isTrain) list.entries.push_back({.name = name, .isTrain = contents.isTrain});
    }
    return list;
}

int recoverGallery() {
    removeUnfinishedFiles();

    const std::optional<GalleryList> stored = GalleryList::loadStored();
    GalleryList list = stored.value_or(GalleryList{});
    bool isChanged = dropEntriesWithoutFolders(list) || !stored;
    // Those read here, whose pictures are drawn from what was read.
    std::map<std::string, SavedVehicle> documents;
    int recovered = 0;
    const auto holdsListed = [&list](const std::string& folder) {
        return std::ranges::any_of(list.entries, [&](const GalleryEntry& entry) {
            return entry.name == folder || entry.name.starts_with(folder + "/");
        });
    };
    for (const std::string& name : foldersByAge()) {
        if (holdsListed(name)) continue;
        if (isQueuedForRemoval(name)) {
            logger().info("removing the folder " + name + ", which was queued for removal");
            file_util::removeDirRecursive(vehicleFolder(name));
            continue;
        }
        Contents contents = contentsOf(name);
        if (!contents.vehicle && !contents.isTrain) {
            logger().info("removing the unfinished vehicle folder " + name);
            file_util::removeDirRecursive(vehicleFolder(name));
            continue;
        }
        // A list rebuilt from the folders takes back none of them.
        if (stored) {
            logger().info(
                fmt::format("taking the {} {} back into the gallery", contents.isTrain ? "train" : "vehicle", name));
            ++recovered;
        }
        if (contents.isTrain && !measurePicture(vehicleFolder(name) + "thumb.png"))
            logger().info("the train " + name + " has no picture");
        if (contents.vehicle) documents.emplace(name, std::move(*contents.vehicle));
        list.entries.push_back({.name = name, .isTrain = contents.isTrain});
        isChanged = true;
    }
    if (!stored) {
        logger().info(fmt::format("the gallery list cannot be read; the {} vehicles and trains on disk make a new one",
                                  list.entries.size()));
    }
    for (const GalleryEntry& entry : list.entries) {
        if (entry.isTrain) continue;
        const auto document = documents.find(entry.name);
        drawMissingPictures(entry.name, document == documents.end() ? nullptr : &document->second);
    }
    if (isChanged && !list.save()) logger().error("cannot save the recovered gallery list");
    return recovered;
}

}  // namespace dz
