/*
 * Keeps the works of one type as tabs of entries in a single JSON list, with a folder of files for
 * each work. An entry's `name` is its folder on this device, while its `target` identifies it in a
 * tab and names it in an upload. Changes are made in `list` and written out straight away, so
 * memory is ahead of the disk when a save fails. Tabs and cells are counted from 1 in the
 * interface. Whole sets come in from the server, in two stages with the index first, or from the
 * bundled assets, and both replace the list.
 */
#include "bricks/storage/editor_saved_data_manager.h"

#include <fmt/format.h>

#include "bricks/storage/gallery_list.h"
#include "config/build_settings.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/identifiers.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

using enum Directory;

constexpr int FOLDER_NAME_LENGTH = 12;
// Downloads start this far apart, so that a long index does not open all its requests at once.
constexpr Millis DOWNLOAD_SPACING = 20ms;
constexpr std::string_view INDEX_NAME = "course_info.json";
// Passed as the target of a new work, this asks `createSavedItem` for the next free target.
constexpr std::string_view ADD = "add";
// The files that make up a work. Upload, download and the copy from the assets all go through this
// list, so a change here changes all three.
const std::vector<std::string> WORK_FILES = {"data.json", "thumb.png", "body.png"};

TemplateEntry entryOf(const Json& json) {
    // A missing target is read as empty, and the constructor then gives the entry one. The
    // `uploaded` flag is not taken from the file.
    TemplateEntry entry{.name = json["name"].text(), .target = json["target"].text(), .uploaded = false};
    entry.sname = json["sname"].asText();
    entry.isTemp = json["isTemp"].asBoolean();
    if (json.has("isFavorite")) entry.isFavorite = false;
    return entry;
}

Json toJson(const TemplateEntry& entry) {
    Json json = Json::object({{"name", entry.name}, {"uploaded", false}});
    // Optional fields are left out when unset, so that an entry without them is read back without
    // them.
    if (!entry.target.empty()) json.set("target", entry.target);
    if (entry.sname) json.set("sname", *entry.sname);
    if (entry.isTemp) json.set("isTemp", *entry.isTemp);
    if (entry.isFavorite) json.set("isFavorite", false);
    return json;
}

Json toJson(const TemplateTabs& tabs) {
    Json json = Json::array();
    for (const auto& tab : tabs) {
        Json entries = Json::array();
        // Empty tabs are written too, since a tab is known by its place in the array alone.
        for (const TemplateEntry& entry : tab) entries.push(toJson(entry));
        json.push(std::move(entries));
    }
    return json;
}

/// An index as the server gives it: an array of tabs, each an array of entries with a name. Null otherwise.
std::optional<TemplateTabs> readIndex(const std::optional<std::string>& text) {
    const std::optional<Json> index = text ? parseJson(*text) : std::nullopt;
    if (!index || !index->isArray()) return std::nullopt;
    TemplateTabs tabs;
    for (const Json& tab : index->items()) {
        // One malformed tab or entry rejects the whole index, so a caller gets all of it or
        // nothing.
        if (!tab.isArray()) return std::nullopt;
        auto& entries = tabs.emplace_back();
        for (const Json& item : tab.items()) {
            if (!item.isObject() || !item["name"].isText()) return std::nullopt;
            const std::string name = item["name"].text();
            // The index lists works by the target they were uploaded under, so here that one text
            // serves as both folder and target.
            entries.push_back({.name = name, .target = name, .sname = item["sname"].asText()});
        }
    }
    return tabs;
}

/// The address of a file on the server: the parts joined by "-", each escaped.
std::string downloadAddress(const std::string& server, std::initializer_list<std::string> parts) {
    // The key comes first, then the parts: for "t" and "data.json" the address ends in
    // "download/<key>-t-data.json". No slash is put before "download", so `server` has to end in
    // one.
    std::vector<std::string> escaped{string_ext::urlEncode(buildSettings().devSetKey)};
    for (const std::string& part : parts) escaped.push_back(string_ext::urlEncode(part));
    return server + "download/" + string_ext::join(escaped, "-");
}

TemplateEntry* entryAt(TemplateTabs& tabs, CellPosition position) {
    // Positions start at 1, so {1, 1} is `tabs[0][0]`, and 0 or a number past the end gives null.
    // The pointer holds until the tab gains or loses entries.
    if (position.tabId < 1 || position.tabId > std::ssize(tabs)) return nullptr;
    auto& tab = tabs[position.tabId - 1];
    return position.index >= 1 && position.index <= std::ssize(tab) ? &tab[position.index - 1] : nullptr;
}

}  // namespace

bool isUnsafeTemplateName(std::string_view name) {
    // A name becomes a folder under the manager's own, and a slash or ".." could lead out of it.
    // The test is for ".." anywhere, so "a..b" is refused as well.
    return name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos;
}

EditorSavedDataManager::EditorSavedDataManager(std::string typeName)
    : typeName(std::move(typeName)), savedListName(this->typeName + "_saved.data"), savedDir(this->typeName + "_data") {
    const Json stored = data().loadJsonSafe(savedListName).value_or(Json::array());
    for (const Json& tab : stored.items()) {
        auto& entries = list.emplace_back();
        for (const Json& item : tab.items()) entries.push_back(entryOf(item));
    }
    // Fills up to the fixed number of tabs; a stored list with more keeps them all.
    if (list.size() < TAB_COUNT) list.resize(TAB_COUNT);
    for (auto& tab : list) {
        for (TemplateEntry& entry : tab) {
            // Runs after the whole list is loaded, so that a new target cannot repeat a stored one
            // further on. The targets given here reach the file with the next save.
            if (entry.target.empty()) entry.target = nextTarget();
        }
    }
}

std::string EditorSavedDataManager::nextTarget() const {
    size_t count = 0;
    for (const auto& tab : list) count += tab.size();
    const auto isUsed = [this](const std::string& target) {
        for (const auto& tab : list) {
            if (std::ranges::count(tab, target, &TemplateEntry::target) > 0) return true;
        }
        return false;
    };
    // Starts one past the number of entries, which is usually free. With m1 and m3 left after a
    // deletion the count is 2, m3 is taken, and the result is m4.
    for (size_t number = count + 1;; ++number) {
        if (const std::string target = fmt::format("m{}", number); !isUsed(target)) return target;
    }
}

bool EditorSavedDataManager::save() const {
    return data().save(savedListName, toJson(list));
}

SavedItemInfo EditorSavedDataManager::createSavedItem(int tabId, const std::string& target) const {
    // A name that a folder or an entry has already would write into that work.
    const auto isTaken = [this](const std::string& name) {
        return file_util::exists(savedDir + "/" + name) || std::ranges::any_of(list, [&](const auto& tab) {
                   return std::ranges::find(tab, name, &TemplateEntry::name) != tab.end();
               });
    };
    const std::string id = freeUID(FOLDER_NAME_LENGTH, isTaken);
    // Neither the list nor the disk is changed here. The target stays free until the item is
    // added, so add one new item before creating the next, or both get the same target.
    return {.id = id, .dir = savedDir + "/" + id, .target = target == ADD ? nextTarget() : target, .tabId = tabId};
}

bool EditorSavedDataManager::add(const TemplateEntry& entry, int tabId) {
    // Index 0 is no valid place, so the entry goes to the end, unless its target is in the tab
    // already.
    return addTo(0, entry, tabId);
}

bool EditorSavedDataManager::addTo(int index, const TemplateEntry& entry, int tabId) {
    if (tabId < 1) return false;
    // A tab number past the end makes the list grow, with empty tabs in between.
    if (tabId > std::ssize(list)) list.resize(tabId);
    auto& tab = list[tabId - 1];
    // An entry with the same target is replaced where it stands, whatever the index. The search
    // covers this tab alone.
    if (const auto same = std::ranges::find(tab, entry.target, &TemplateEntry::target); same != tab.end()) {
        *same = entry;
    } else if (index >= 1 && index <= std::ssize(tab)) {
        // Goes in before the entry now at that place: in a tab of three, index 2 makes it the
        // second, while index 4 falls through to the end.
        tab.insert(tab.begin() + (index - 1), entry);
    } else {
        tab.push_back(entry);
    }
    return save();
}

bool EditorSavedDataManager::add(const SavedItemInfo& item, bool isTemp) {
    // An empty `sname` is stored as none, the reverse of what `getItemInfo` does.
    return add({.name = item.id,
                .target = item.target,
                .sname = item.sname.empty() ? std::nullopt : std::optional(item.sname),
                .isTemp = isTemp},
               item.tabId);
}

std::optional<bool> EditorSavedDataManager::updateItem(int tabId, int index, const TemplateEntry& entry) {
    TemplateEntry* stored = entryAt(list, {tabId, index});
    // The target must match too, since the position may have come to hold another work since the
    // caller looked. Null means that nothing was changed, and false that the list changed but
    // could not be written.
    if (!stored || stored->target != entry.target) return std::nullopt;
    *stored = entry;
    return save();
}

bool EditorSavedDataManager::switchCells(CellPosition a, CellPosition b) {
    TemplateEntry* first = entryAt(list, a);
    TemplateEntry* second = entryAt(list, b);
    if (!first || !second) return false;
    // The folders stay where they are, because each entry takes its `name` along. The cells may be
    // in different tabs.
    std::swap(*first, *second);
    return save();
}

bool EditorSavedDataManager::deleteCell(CellPosition position) {
    const TemplateEntry* entry = entryAt(list, position);
    if (!entry) return false;
    // Has to come before the erase, which invalidates `entry`. The result is ignored, so the entry
    // leaves the list even when its folder could not be queued.
    std::ignore = queueVehicleDeletion(savedDir + "/" + entry->name);
    auto& tab = list[position.tabId - 1];
    tab.erase(tab.begin() + (position.index - 1));
    return save();
}

const TemplateTabs& EditorSavedDataManager::sortData(
    const std::function<bool(const TemplateEntry&, const TemplateEntry&)>& goesBefore) {
    // Tabs are sorted one by one, and entries that compare equal keep their order. The result is
    // the live list, not a copy.
    for (auto& tab : list) std::ranges::stable_sort(tab, goesBefore);
    std::ignore = save();
    return list;
}

std::string EditorSavedDataManager::getItemDataPath(const TemplateEntry& entry) const {
    return savedDir + "/" + entry.name + "/data.json";
}

SavedItemInfo EditorSavedDataManager::getItemInfo(const TemplateEntry& entry, int tabId) const {
    return {.id = entry.name,
            .dir = savedDir + "/" + entry.name,
            .sname = entry.sname.value_or(""),
            .target = entry.target,
            .tabId = tabId};
}

std::vector<upload_helper::UploadFile> EditorSavedDataManager::getFiles() const {
    std::vector<upload_helper::UploadFile> files;
    Json index = Json::array();
    int id = 0;
    for (const auto& tab : list) {
        Json entries = Json::array();
        for (const TemplateEntry& entry : tab) {
            // An entry without a target has no name to be uploaded under and is left out, though
            // its tab still counts.
            if (entry.target.empty()) continue;
            const std::string folder = string_ext::replaceAll(entry.target, ".", "_");
            for (const std::string& file : WORK_FILES) {
                // Reads from the folder called after `name` and uploads to one called after the
                // target, so the random local names do not leave the device.
                files.push_back({savedDir + "/" + entry.name + "/" + file, folder + "/" + file});
            }
            // The ids run on through all tabs from 1: with two works in the first tab, the next
            // tab starts at 3.
            Json record = Json::object({{"name", entry.target}, {"id", ++id}});
            if (entry.sname) record.set("sname", *entry.sname);
            entries.push(std::move(record));
        }
        index.push(std::move(entries));
    }
    const std::string indexPath = savedDir + "/" + std::string(INDEX_NAME);
    file_util::makeDirP(savedDir);
    std::ignore = data().save(indexPath, index);
    // The index is written afresh on each call and goes last in the list, behind the files it
    // refers to.
    files.push_back({indexPath, std::string(INDEX_NAME)});
    return files;
}

void EditorSavedDataManager::downloadCoursesFromServer(const std::string& serverAddress,
                                                       CourseDownloadCallbacks callbacks) {
    file_util::makeDirP(savedDir);
    // The index waits in the temporary folder until it has been found safe.
    const std::string arrived = typeName + "_" + std::string(INDEX_NAME);
    upload_helper::download(
        downloadAddress(serverAddress, {typeName, std::string(INDEX_NAME)}), arrived,
        {.baseDir = Temporary,
         .onComplete =
             [manager = Handle{this}, serverAddress, callbacks](const upload_helper::DownloadEvent&) {
                 // The manager may be gone by the time the index arrives; the handle then tests
                 // false and the download ends here without a callback.
                 if (manager) manager->downloadWorks(serverAddress, callbacks);
             },
         .onBlock = callbacks.onBlock});
}

/// Every file of every work of the index that has arrived; the list is the index's at once.
void EditorSavedDataManager::downloadWorks(const std::string& serverAddress, const CourseDownloadCallbacks& callbacks) {
    const std::string arrived = typeName + "_" + std::string(INDEX_NAME);
    const std::optional<std::string> text = file_util::read(arrived, Temporary);
    const std::optional<TemplateTabs> index = readIndex(text);
    // All names are checked before the first folder is made, and one bad name refuses the whole
    // index. A file that cannot be read ends here too, as it gives no index. In these cases `list`
    // stays as it was.
    const bool isSafe = index && std::ranges::none_of(*index, [](const auto& tab) {
                            return std::ranges::any_of(tab, isUnsafeTemplateName, &TemplateEntry::name);
                        });
    if (!isSafe) {
        if (callbacks.onBlock) callbacks.onBlock({.fileName = arrived, .baseDir = Temporary, .error = "bad index"});
        return;
    }
    // `text` has a value here, because an index cannot come from an empty one.
    file_util::write(savedDir + "/" + std::string(INDEX_NAME), *text);

    // Shared by the callbacks of all files. They run after this function has returned, so the last
    // of them to go frees it.
    struct Progress {
        size_t awaited = 0;
        bool hasFailed = false;
    };
    const auto progress = std::make_shared<Progress>();
    int number = 0;
    for (const auto& tab : *index) {
        for (const TemplateEntry& entry : tab) {
            const std::string folder = savedDir + "/" + entry.name;
            file_util::makeDirP(folder);
            for (const std::string& file : WORK_FILES) {
                // Two works make a count of 6. The counting has to be over before the first file
                // ends, or the count would reach zero early and `onComplete` would run too soon.
                ++progress->awaited;
                const auto onComplete = [progress, callbacks](const upload_helper::DownloadEvent&) {
                    if (--progress->awaited == 0 && !progress->hasFailed && callbacks.onComplete) {
                        callbacks.onComplete();
                    }
                };
                const auto onBlock = [progress, callbacks](const upload_helper::DownloadEvent& event) {
                    // A blocked file is not counted off, and the flag also keeps `onComplete` from
                    // running later. The caller's `onBlock` runs once for each such event.
                    progress->hasFailed = true;
                    if (callbacks.onBlock) callbacks.onBlock(event);
                };
                // The delay grows with the running number: the first file starts after 20 ms, and
                // the sixth after 120 ms.
                upload_helper::download(downloadAddress(serverAddress, {typeName, entry.name, file}),
                                        folder + "/" + file,
                                        {.onComplete = onComplete,
                                         .onBlock = onBlock,
                                         .delay = DOWNLOAD_SPACING * static_cast<double>(++number)});
            }
        }
    }
    // The list changes without waiting for the files, so for a while its entries may point to
    // folders that are still filling.
    list = *index;
    if (list.size() < TAB_COUNT) list.resize(TAB_COUNT);
    std::ignore = save();
    // An index without works starts no download whose end could report completion, so it is
    // reported here.
    if (progress->awaited == 0 && callbacks.onComplete) callbacks.onComplete();
}

bool EditorSavedDataManager::copyCourseToDocuments() {
    const std::optional<Json> courses = data().loadJsonPlain("assets/course/course_info.json", Resource);
    // Without the bundled index the present list is left alone.
    if (!courses) return false;
    TemplateTabs tabs;
    for (const Json& group : courses->items()) {
        auto& tab = tabs.emplace_back();
        for (const Json& item : group.items()) {
            const std::string name = item["name"].text();
            // Skips the one work and goes on, unlike a download, where such a name refuses
            // everything.
            if (isUnsafeTemplateName(name)) continue;
            const std::string folder = savedDir + "/" + name;
            file_util::makeDirP(folder);
            for (const std::string& file : WORK_FILES) {
                // The results of the copies are not looked at, so an entry is listed even if one
                // of its files was not copied.
                file_util::copy("assets/course/" + name + "/" + file, Resource, folder + "/" + file, Documents);
            }
            tab.push_back({.name = name, .target = name});
        }
    }
    // Replaces the list as a whole. Folders of works that were in it before are not removed.
    list = std::move(tabs);
    if (list.size() < TAB_COUNT) list.resize(TAB_COUNT);
    return save();
}

}  // namespace dz
