#include "bricks/storage/gallery_recovery.h"

#include <algorithm>

#include "bricks/storage/saved_vehicle.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/path_safety.h"

namespace dz {
namespace {

constexpr const char* VEHICLES = "data";
constexpr const char* UNFINISHED = "@tmp";

bool hasFile(const std::string& path) {
    const auto attributes = file_util::getAttributes(path);
    return attributes && attributes->mode == std::filesystem::file_type::regular && attributes->size > 0;
}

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

}  // namespace

bool isWholeVehicle(std::string_view name) {
    if (!isPlainName(name)) return false;
    const std::string folder = vehicleFolder(name);
    const std::optional<Json> document = data().loadJsonSafe(folder + "data.json");
    if (!document || !document->isObject()) return false;
    const SavedVehicle vehicle = parseSavedVehicle(*document);
    const bool isDownload = vehicle.fromTpl && vehicle.fromTpl->starts_with("dw_");
    return !vehicle.isDamaged && !vehicle.children.empty() && hasFile(folder + "thumb.png") &&
           (isDownload || hasFile(folder + "body.png"));
}

GalleryList listFromFolders() {
    GalleryList list;
    for (const std::string& name : foldersByAge()) {
        if (isWholeVehicle(name)) list.entries.push_back({.name = name});
    }
    return list;
}

int recoverGallery() {
    removeUnfinishedFiles();

    GalleryList list = GalleryList::load();
    bool isChanged = list.isRebuilt;
    if (list.isRebuilt) {
        logger().info(fmt::format("the gallery list cannot be read; the {} whole vehicles on disk make a new one",
                                  list.entries.size()));
    }
    int recovered = 0;
    const auto holdsListed = [&list](const std::string& folder) {
        return std::ranges::any_of(list.entries, [&](const GalleryEntry& entry) {
            return entry.name == folder || entry.name.starts_with(folder + "/");
        });
    };
    for (const std::string& name : foldersByAge()) {
        if (holdsListed(name)) continue;
        if (isWholeVehicle(name)) {
            logger().info("taking the vehicle " + name + " back into the gallery");
            list.entries.push_back({.name = name});
            isChanged = true;
            ++recovered;
        } else {
            logger().info("removing the unfinished vehicle folder " + name);
            file_util::removeDirRecursive(vehicleFolder(name));
        }
    }
    if (isChanged && !list.save()) logger().error("cannot save the recovered gallery list");
    return recovered;
}

}  // namespace dz
