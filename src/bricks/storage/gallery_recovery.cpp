#include "bricks/storage/gallery_recovery.h"

#include <algorithm>
#include <map>
#include <set>

#include "bricks/storage/buildable.h"
#include "bricks/storage/document_notes.h"
#include "bricks/storage/saved_vehicle.h"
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
    /// A vehicle's document, none of whose pieces can be built.
    bool isVehicleWithoutPieces = false;
    /// No vehicle's, but a train's.
    std::optional<StoredTrain> train;

    bool holdsDocument() const { return vehicle || isVehicleWithoutPieces || train; }
};

Contents contentsOf(std::string_view name) {
    if (!isPlainName(name)) return {};
    const std::string path = vehicleFolder(name) + "data.json";
    const std::optional<Json> document = data().loadJsonSafe(path);
    if (!document || !document->isObject()) return {};
    SavedVehicle vehicle = parseSavedVehicle(*document, path);
    if (!vehicle.children.empty()) return {.vehicle = std::move(vehicle)};
    // A vehicle's document would read as a train of that one vehicle. One of version 1.0 has pieces but no mark.
    if (vehicle.hasMark || !(*document)["children"].empty()) return {.isVehicleWithoutPieces = true};
    // Without the reader every train's folder would pass for an unfinished vehicle's, which goes.
    const TrainDocuments& trains = trainDocuments();
    require(static_cast<bool>(trains.read),
            "cannot tell whether {} holds a train: no reader of trains' documents is set", vehicleFolder(name));
    return {.train = trains.read(*document, vehicleFolder(name))};
}

/// Whether the folder holds a carriage's, as a train's does.
bool holdsCarriages(const std::string& name) {
    const auto entries = file_util::getFilesInDirectory(vehicleFolder(name));
    return std::ranges::any_of(entries.value_or(std::vector<std::string>{}), [&](const std::string& entry) {
        return file_util::exists(vehicleFolder(name) + entry + "/data.json");
    });
}

/// What a save left of a folder before its document was written, or a folder that the gallery does not own.
void removeFolderWithoutDocument(const std::string& name) {
    logger().info(holdsCarriages(name)
                      ? "removing the unfinished vehicle folder " + name +
                            ", a train's, which holds carriages but no document of its own that can be read"
                      : "removing the unfinished vehicle folder " + name +
                            ", which holds no document that can be read");
    file_util::removeDirRecursive(vehicleFolder(name));
}

/// Whether the folder goes when no entry names it: it was queued for removal, or a save that replaces it has written
/// its successor's document.
bool isQueuedForRemoval(const std::string& name) {
    if (!file_util::exists(deletionMarkOf(name))) return false;
    const std::optional<std::string> successor = successorOf(name);
    return !successor || contentsOf(*successor).vehicle.has_value();
}

/// Finishes what a save that was cut short did to the vehicle it replaces. Once the successor's document was written
/// the vehicle is left out of the list, and its folder goes as a queued one's, while the successor is taken back;
/// before that the vehicle stays, and loses its mark. True when an entry was left out.
bool settleReplacements(const std::vector<std::string>& folders, GalleryList& list) {
    bool isChanged = false;
    for (const std::string& name : folders) {
        const std::optional<std::string> successor = successorOf(name);
        if (!successor) continue;
        if (!isQueuedForRemoval(name)) {
            logger().info(
                fmt::format("keeping the vehicle {}, since the save that was to replace it by {} stopped "
                            "before its document",
                            name, *successor));
            file_util::deleteFile(deletionMarkOf(name));
        } else if (list.take(name)) {
            logger().info(
                fmt::format("leaving {} out of the gallery list, since the save that replaced it by {} stopped short",
                            name, *successor));
            isChanged = true;
        }
    }
    return isChanged;
}

/// Leaves out each listed train that cannot be built, keeping its folder, which a later reader may build. True when
/// there was one.
bool dropTrainsThatCannotBeBuilt(GalleryList& list, const std::set<std::string>& checked) {
    return std::erase_if(list.entries, [&](const GalleryEntry& entry) {
               if (!entry.isTrain || checked.contains(entry.name)) return false;
               const std::optional<StoredTrain> train = contentsOf(entry.name).train;
               if (train && mendTrain(entry.name, *train)) return false;
               logger().info("leaving the train " + entry.name +
                             " out of the gallery list, and its folder on disk: it cannot be driven");
               return true;
           }) > 0;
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
        const bool isTrain = contents.train && !contents.train->isRefused;
        if (contents.vehicle || isTrain) list.entries.push_back({.name = name, .isTrain = isTrain});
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
    // The trains taken back, which have been checked.
    std::set<std::string> takenBack;
    int recovered = 0;
    const auto holdsListed = [&list](const std::string& folder) {
        return std::ranges::any_of(list.entries, [&](const GalleryEntry& entry) {
            return entry.name == folder || entry.name.starts_with(folder + "/");
        });
    };
    const std::vector<std::string> folders = foldersByAge();
    isChanged = settleReplacements(folders, list) || isChanged;
    for (const std::string& name : folders) {
        if (holdsListed(name)) continue;
        if (isQueuedForRemoval(name)) {
            logger().info("removing the folder " + name + ", which was queued for removal");
            file_util::removeDirRecursive(vehicleFolder(name));
            continue;
        }
        Contents contents = contentsOf(name);
        if (!contents.holdsDocument()) {
            removeFolderWithoutDocument(name);
            continue;
        }
        if (contents.isVehicleWithoutPieces) {
            DocumentNotes(vehicleFolder(name) + "data.json")(
                "children", "no piece that can be built, so the vehicle is kept out of the gallery, and on disk");
            continue;
        }
        const bool isTrain = contents.train.has_value();
        if (isTrain && !mendTrain(name, *contents.train)) {
            logger().info("keeping the train " + name + " out of the gallery, and on disk: it cannot be driven");
            continue;
        }
        if (isTrain) takenBack.insert(name);
        // A list rebuilt from the folders takes back none of them.
        if (stored) {
            logger().info(fmt::format("taking the {} {} back into the gallery", isTrain ? "train" : "vehicle", name));
            ++recovered;
        }
        if (contents.vehicle) documents.emplace(name, std::move(*contents.vehicle));
        list.entries.push_back({.name = name, .isTrain = isTrain});
        isChanged = true;
    }
    if (!stored) {
        logger().info(fmt::format("the gallery list cannot be read; the {} vehicles and trains on disk make a new one",
                                  list.entries.size()));
    }
    isChanged = dropTrainsThatCannotBeBuilt(list, takenBack) || isChanged;
    for (const GalleryEntry& entry : list.entries) {
        if (entry.isTrain) continue;
        const auto document = documents.find(entry.name);
        drawMissingPictures(vehicleFolder(entry.name), entry.name,
                            document == documents.end() ? nullptr : &document->second);
    }
    if (isChanged && !list.save()) logger().error("cannot save the recovered gallery list");
    return recovered;
}

}  // namespace dz
