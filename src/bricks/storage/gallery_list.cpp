#include "bricks/storage/gallery_list.h"

#include <algorithm>
#include <ranges>
#include <set>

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
constexpr const char* KEPT_OUT_MARK = "kept_out_of_gallery";
/// The keys of a kept-out mark that keep what the list knew of the folder.
constexpr const char* KEPT_ENTRY = "entry";
constexpr const char* BEFORE = "before";
constexpr const char* AFTER = "after";
/// The key of a mark that names the successor of the folder.
constexpr const char* SUCCESSOR = "replacedBy";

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
    return file_util::moveAside(data().getCryptInfo(GalleryList::savedFileName).name, "unreadable").has_value();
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

bool isOwnVehicleFolder(std::string_view folder) {
    constexpr std::string_view VEHICLES = "data/";
    if (!folder.starts_with(VEHICLES)) return false;
    std::string path(VEHICLES.substr(0, VEHICLES.size() - 1));
    bool isInside = false;
    for (const auto part : std::views::split(folder.substr(VEHICLES.size()), '/')) {
        const std::string_view name(part.begin(), part.end());
        if (name.empty()) continue;
        if (!isPlainName(name)) return false;
        path.append("/").append(name);
        // At each step, since a link above would carry all below it elsewhere.
        if (!file_util::isRealFolder(path)) return false;
        isInside = true;
    }
    return isInside;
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

void GalleryList::putBack(GalleryEntry entry, const std::vector<std::string>& before,
                          const std::vector<std::string>& after) {
    const std::set<std::string> earlier(before.begin(), before.end());
    const std::set<std::string> later(after.begin(), after.end());
    // How many of them stand on their side of each place, from the first on.
    auto agreeing = std::ranges::count_if(entries, [&](const GalleryEntry& each) { return later.contains(each.name); });
    auto most = agreeing;
    size_t place = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        agreeing += (earlier.contains(entries[index].name) ? 1 : 0) - (later.contains(entries[index].name) ? 1 : 0);
        if (agreeing > most) {
            most = agreeing;
            place = index + 1;
        }
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place), std::move(entry));
}

std::string newVehicleName(NewNameOptions options) {
    // A list rebuilt from the folders would name none that is not in the way already.
    const std::optional<GalleryList> gallery = GalleryList::loadStored();
    const auto nameOf = [&options](const std::string& letters) { return std::string(options.prefix) + letters; };
    return nameOf(freeUID(options.length, [&](const std::string& letters) {
        const std::string name = nameOf(letters);
        return file_util::exists(vehicleFolder(name)) || (gallery && gallery->find(name));
    }));
}

std::string deletionMarkOf(std::string_view name) {
    return vehicleFolder(name) + DELETION_MARK;
}

bool queueVehicleDeletion(const std::string& name) {
    // A folder that a failed save never made gets none.
    if (isOwnVehicleFolder(vehicleFolder(name))) std::ignore = file_util::write(deletionMarkOf(name), "");
    Json queue = readList(DELETION_QUEUE).value_or(Json::array());
    queue.push(name);
    return data().save(DELETION_QUEUE, queue);
}

bool markAsReplaced(const std::string& name, const std::string& successor) {
    if (!isOwnVehicleFolder(vehicleFolder(name))) return true;
    // Written whole or not at all: an empty mark would queue a listed folder whatever became of its successor.
    return data().save(deletionMarkOf(name), Json::object({{SUCCESSOR, successor}}));
}

RemovalMark readRemovalMark(std::string_view name) {
    using enum RemovalMark::Kind;
    const std::string file = deletionMarkOf(name);
    if (!isOwnVehicleFolder(vehicleFolder(name)) || !file_util::isPresent(file)) return {};
    if (file_util::isRealFolder(file)) return {.kind = SPOILT, .isFolder = true};
    const std::optional<std::string> text = file_util::read(file);
    if (!text) return {.kind = SPOILT};
    // As deletion writes it, and older builds wrote it.
    if (text->empty()) return {.kind = QUEUED};
    const Json mark = data().jsonDecode(*text).value_or(Json());
    const std::string successor = mark[SUCCESSOR].isText() ? mark[SUCCESSOR].text() : "";
    if (!isVehicleName(successor) || successor == name) return {.kind = SPOILT};
    return {.kind = REPLACED, .successor = successor};
}

std::optional<std::string> successorOf(std::string_view name) {
    RemovalMark mark = readRemovalMark(name);
    if (mark.kind != RemovalMark::Kind::REPLACED) return std::nullopt;
    return std::move(mark.successor);
}

bool dropRemovalMark(std::string_view name) {
    const std::string file = deletionMarkOf(name);
    return !file_util::isPresent(file) || file_util::deleteFile(file);
}

std::string keptOutMarkOf(std::string_view name) {
    return vehicleFolder(name) + KEPT_OUT_MARK;
}

bool markAsKeptOut(std::string_view name, std::string_view reason, const KeptOutEntry* entry) {
    if (!entry && file_util::isPresent(keptOutMarkOf(name))) return true;
    Json mark = Json::object({{"reason", std::string(reason)}});
    if (entry) {
        mark.set(KEPT_ENTRY, toJson(entry->entry));
        mark.set(BEFORE, Json::arrayOf(entry->before));
        mark.set(AFTER, Json::arrayOf(entry->after));
    }
    // Written whole or not at all, so that a kill cannot leave one that a later start reads as something else.
    return data().save(keptOutMarkOf(name), mark);
}

std::optional<KeptOutEntry> keptOutEntryOf(std::string_view name) {
    const std::string file = keptOutMarkOf(name);
    if (!isOwnVehicleFolder(vehicleFolder(name)) || !file_util::isPresent(file)) return std::nullopt;
    const Json mark = data().jsonDecode(file_util::read(file)).value_or(Json());
    if (!mark[KEPT_ENTRY].isObject()) return std::nullopt;
    KeptOutEntry kept{.entry = parseEntry(mark[KEPT_ENTRY])};
    kept.entry.name = std::string(name);
    kept.entry.otherKeys.set("name", kept.entry.name);
    const auto namesIn = [&mark](const char* key) {
        std::vector<std::string> names;
        for (const Json& each : mark[key].items()) {
            if (each.isText()) names.push_back(each.text());
        }
        return names;
    };
    kept.before = namesIn(BEFORE);
    kept.after = namesIn(AFTER);
    return kept;
}

bool isKeptOut(std::string_view name) {
    if (file_util::isPresent(keptOutMarkOf(name))) return true;
    if (!isOwnVehicleFolder(vehicleFolder(name))) return false;
    // A link within counts as a file, and is not followed.
    const std::string ending = std::string("/") + KEPT_OUT_MARK;
    return std::ranges::any_of(file_util::dirRecursive(vehicleFolder(name)).files,
                               [&](const std::string& file) { return file.ends_with(ending); });
}

bool unqueueVehicleDeletion(const std::string& name) {
    if (!dropRemovalMark(name)) return false;
    const std::optional<Json> queue = readList(DELETION_QUEUE);
    if (!queue) return true;
    Json kept = Json::array();
    for (const Json& each : queue->items()) {
        if (each != Json(name)) kept.push(each);
    }
    return kept.items().size() == queue->items().size() || data().save(DELETION_QUEUE, kept);
}

}  // namespace dz
