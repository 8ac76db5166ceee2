#include "app/housekeeping.h"

#include <fmt/chrono.h>

#include "bricks/storage/editor_saved_data_manager.h"
#include "bricks/storage/folder_fate.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/app_config.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/path_safety.h"
#include "foundation/text/identifiers.h"

namespace dz {
namespace {

constexpr std::string_view INSTALL_ID_FILE = "install_id";
constexpr std::string_view INSTALL_ID_VERSION = "V2";
constexpr std::string_view DELETIONS_FILE = "delete.data";
/// The course list, whose deleted items are queued as "course_data/<name>".
constexpr const char* COURSES = "course";

std::string newInstallId() {
    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(engine().wallClock()));
    return fmt::format("{}{:%y%m%d%H}{}_UV{}", INSTALL_ID_VERSION, now, uuid(), appConfig().uuidFlag);
}

/// The folder of a deleted course-list item, for a queued "<course folder>/<plain name>"; nothing for any other name,
/// and nothing while the course list still names that folder, since the list may not have been saved after the item
/// was queued.
std::optional<std::string> deletedCourseFolder(std::string_view queued, const EditorSavedDataManager& courses) {
    const std::string prefix = courses.savedDir + "/";
    if (!queued.starts_with(prefix)) return std::nullopt;
    const std::string_view name = queued.substr(prefix.size());
    if (!isPlainName(name)) return std::nullopt;
    const bool isListed = std::ranges::any_of(courses.list, [name](const std::vector<TemplateEntry>& tab) {
        return std::ranges::find(tab, name, &TemplateEntry::name) != tab.end();
    });
    if (!isListed) return std::string(queued);
    logger().info(fmt::format("keeping the listed course item {}, which was queued for removal", name));
    return std::nullopt;
}

}  // namespace

InstallId loadInstallId() {
    const std::string stored = data().loadJson(INSTALL_ID_FILE).value_or(Json()).text();
    const bool isFirstInstall = !stored.starts_with(INSTALL_ID_VERSION);
    const std::string id = isFirstInstall ? newInstallId() : stored;
    // Saving also replaces a plain file by its enciphered form.
    if (isFirstInstall || data().doesFileExist(INSTALL_ID_FILE, Directory::Documents)) data().save(INSTALL_ID_FILE, id);
    return {id, isFirstInstall};
}

void emptyTemporaryFolder() {
    file_util::removeDirRecursive("", Directory::Temporary, /*keepRoot=*/true);
}

void carryOutPendingDeletions() {
    const Json names = data().load(DELETIONS_FILE, Json::array());
    // Not rebuilt from the folders when it cannot be read, which would read every document: as start-up tells a lost
    // list, it names none, and what was queued had been taken out of the list that was lost.
    const std::optional<GalleryList> gallery = GalleryList::loadStored();
    const EditorSavedDataManager courses(COURSES);
    std::vector<std::string> queued;
    for (const Json& name : names.items()) {
        if (const std::optional<std::string> course = deletedCourseFolder(name.text(), courses)) {
            file_util::removeDirRecursive(*course);
            continue;
        }
        // Anything else would name the folder of all vehicles, or something outside it.
        if (!isPlainName(name.text())) continue;
        // A link, which may lead anywhere, is nothing that the app saved or queued: neither it nor what it leads to is
        // touched.
        const std::string folder = vehicleFolder(name.text());
        if (file_util::isPresent(folder) && !isOwnVehicleFolder(folder)) {
            logger().info("leaving " + folder +
                          " alone, which was queued for removal but is no folder that the app "
                          "saved");
            continue;
        }
        queued.push_back(name.text());
    }
    // What goes is what start-up's one rule removes as queued; what stays, start-up tells next as it would without the
    // queue, once the mark that the rule drops is gone. Every folder is told as the marks stood before any went.
    const std::vector<FolderState> states = queuedFolderStates(queued, gallery);
    for (std::size_t i = 0; i < queued.size(); ++i) {
        const std::string& name = queued[i];
        const FolderState& state = states[i];
        const FolderFate fate = fateOf(name, state);
        if (fate.kind == FolderFate::Kind::REMOVED_AS_QUEUED) {
            logger().info(fmt::format("removing the folder {}, since {}", name, fate.reason));
            file_util::removeDirRecursive(vehicleFolder(name));
            continue;
        }
        // Where another folder's mark names the same successor, start-up drops them all, as they stand before any
        // goes: dropped here, the other would stand alone there and remove its folder.
        if (state.successor.isNamedByAnotherMark) continue;
        // A folder in the mark's place start-up names itself, once.
        if (!fate.reason.empty() && !state.mark.isFolder) logger().info(fate.reason);
        if (fate.dropsMark && !dropRemovalMark(name)) logger().error("cannot drop the mark of " + name);
    }
    if (!names.items().empty() || !names.isArray()) data().save(DELETIONS_FILE, Json::array());
}

}  // namespace dz
