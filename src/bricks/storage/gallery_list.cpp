#include "bricks/storage/gallery_list.h"

#include <ranges>

#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/saved_vehicle.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/path_safety.h"
#include "foundation/text/identifiers.h"

namespace dz {
namespace {

constexpr const char* DELETION_QUEUE = "delete.data";
constexpr const char* DELETION_MARK = "queued_for_removal";
/// The key of a mark that names the successor of the folder.
constexpr const char* SUCCESSOR = "replacedBy";
constexpr int NEW_NAME_LENGTH = 16;

GalleryEntry parseEntry(const Json& json) {
    return {.name = json["name"].text(),
            .uploaded = json["uploaded"].isSet(),
            .isTemp = json["isTemp"].isSet(),
            .isFavorite = json["isFavorite"].isSet(),
            .isTrain = json["isTrain"].isSet(),
            .id = json["id"],
            .otherKeys = json};
}

Json toJson(const GalleryEntry& entry) {
    Json json = entry.otherKeys;
    json.set("name", entry.name);
    json.set("uploaded", entry.uploaded);
    // The editor's entries spell out these two flags; downloads and trains carry only those that are set.
    const bool isFromEditor = entry.id.isNull() && !entry.isTrain;
    const auto setFlag = [&json](std::string_view key, bool flag, bool isSpeltOut) {
        if (flag || isSpeltOut || json.has(key)) json.set(key, flag);
    };
    setFlag("isTemp", entry.isTemp, isFromEditor);
    setFlag("isFavorite", entry.isFavorite, isFromEditor);
    setFlag("isTrain", entry.isTrain, false);
    json.erase("id");
    if (!entry.id.isNull()) json.set("id", entry.id);
    return json;
}

std::optional<Json> readList(const char* name) {
    std::optional<Json> list = data().loadJsonSafe(name);
    return list && list->isArray() ? list : std::nullopt;
}

/// Keeps a list that cannot be read under a free name, since it is the only index of the child's work.
bool moveUnreadableListAside() {
    if (!data().existsCompatibly(GalleryList::savedFileName) || readList(GalleryList::savedFileName)) return true;
    const std::string stored = data().getCryptInfo(GalleryList::savedFileName).name;
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.unreadable{}", stored, number);
        if (!file_util::exists(aside)) return file_util::rename(stored, aside);
    }
}

}  // namespace

bool isVehicleName(std::string_view name) {
    // The developers' pages keep converted models a folder deeper.
    if (name.empty()) return false;
    for (const auto part : std::views::split(name, '/')) {
        if (!isPlainName(std::string_view(part.begin(), part.end()))) return false;
    }
    return true;
}

GalleryList GalleryList::load() {
    if (std::optional<GalleryList> stored = loadStored()) return std::move(*stored);
    GalleryList rebuilt = listFromFolders();
    rebuilt.isRebuilt = true;
    return rebuilt;
}

std::optional<GalleryList> GalleryList::loadStored() {
    const std::optional<Json> stored = readList(savedFileName);
    if (!stored && data().existsCompatibly(savedFileName)) return std::nullopt;
    GalleryList list;
    const Json entries = stored.value_or(Json());
    for (const Json& entry : entries.items()) {
        if (!entry["name"].isText()) continue;
        // Such a name would lead out of the vehicles' folder, or name all of it.
        if (!isVehicleName(entry["name"].text())) {
            logger().info(fmt::format("the gallery list names no folder with \"{}\"", entry["name"].text()));
            continue;
        }
        list.entries.push_back(parseEntry(entry));
    }
    return list;
}

bool GalleryList::save() const {
    Json list = Json::array();
    for (const GalleryEntry& entry : entries) list.push(toJson(entry));
    return moveUnreadableListAside() && data().save(savedFileName, list);
}

GalleryEntry* GalleryList::find(std::string_view name) {
    const auto entry = std::ranges::find(entries, name, &GalleryEntry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

const GalleryEntry* GalleryList::find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &GalleryEntry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

std::optional<GalleryEntry> GalleryList::take(std::string_view name) {
    const auto entry = std::ranges::find(entries, name, &GalleryEntry::name);
    if (entry == entries.end()) return std::nullopt;
    const GalleryEntry taken = *entry;
    entries.erase(entry);
    return taken;
}

std::string newVehicleName() {
    // A list rebuilt from the folders would name none that is not in the way already.
    const std::optional<GalleryList> gallery = GalleryList::loadStored();
    return freeUID(NEW_NAME_LENGTH, [&](const std::string& name) {
        return file_util::exists(vehicleFolder(name)) || (gallery && gallery->find(name));
    });
}

std::string deletionMarkOf(std::string_view name) {
    return vehicleFolder(name) + DELETION_MARK;
}

bool queueVehicleDeletion(const std::string& name) {
    // A folder that a failed save never made gets none.
    if (file_util::isDirectory(vehicleFolder(name))) std::ignore = file_util::write(deletionMarkOf(name), "");
    Json queue = readList(DELETION_QUEUE).value_or(Json::array());
    queue.push(name);
    return data().save(DELETION_QUEUE, queue);
}

bool markAsReplaced(const std::string& name, const std::string& successor) {
    if (!file_util::isDirectory(vehicleFolder(name))) return true;
    // Written whole or not at all: an empty mark would queue a listed folder whatever became of its successor.
    return data().save(deletionMarkOf(name), Json::object({{SUCCESSOR, successor}}));
}

std::optional<std::string> successorOf(std::string_view name) {
    // The mark of a folder queued for removal is empty.
    const std::string text = data().read(deletionMarkOf(name));
    if (text.empty()) return std::nullopt;
    const Json mark = data().jsonDecode(text).value_or(Json());
    const std::string successor = mark[SUCCESSOR].isText() ? mark[SUCCESSOR].text() : "";
    if (!isVehicleName(successor) || successor == name) return std::nullopt;
    return successor;
}

bool unqueueVehicleDeletion(const std::string& name) {
    if (file_util::exists(deletionMarkOf(name)) && !file_util::deleteFile(deletionMarkOf(name))) return false;
    const std::optional<Json> queue = readList(DELETION_QUEUE);
    if (!queue) return true;
    Json kept = Json::array();
    for (const Json& each : queue->items()) {
        if (each != Json(name)) kept.push(each);
    }
    return kept.items().size() == queue->items().size() || data().save(DELETION_QUEUE, kept);
}

}  // namespace dz
