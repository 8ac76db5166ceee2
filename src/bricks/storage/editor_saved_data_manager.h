#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bricks/storage/save.h"
#include "engine/core/owner.h"
#include "online/upload_helper.h"

namespace dz {

/// One template of the developers' course set.
struct TemplateEntry {
    std::string name;    ///< Its folder under the set's data folder.
    std::string target;  ///< Its label and its name in the uploaded set: "m" and a number, unique over all tabs.
    std::optional<std::string> sname;  ///< A short name shown in the course editor.
    bool uploaded = false;
    std::optional<bool> isTemp;
    std::optional<bool> isFavorite;
};

/// A template's place: its tab and its position there, both from 1.
struct CellPosition {
    int tabId = 1;
    int index = 1;
};

using TemplateTabs = std::vector<std::vector<TemplateEntry>>;

struct CourseDownloadCallbacks {
    /// Once, when every file has arrived; never after a failure.
    std::function<void()> onComplete;
    /// For each download that fails, and for an index that cannot be read or names a work unsafely.
    std::function<void(const upload_helper::DownloadEvent&)> onBlock;
};

/// The developers' course set on the device: a list of five or more tabs of templates, each with a folder of its own.
/// It hands out new entries, lists what the drawing scene stores, reorders, renames and deletes, and moves the whole
/// set to and from the developers' test server. Every change is saved at once; the in-memory list keeps it even when
/// the save fails. Made by the course editor gallery, and by the child's gallery when it copies a vehicle into the set.
class EditorSavedDataManager : public SavedDataManager, public Owner {
public:
    static constexpr int TAB_COUNT = 5;

    /// Reads the list of that type ("course": "course_saved.data" and the folders of "course_data"). Saves nothing.
    explicit EditorSavedDataManager(std::string typeName);

    /// A new folder name and its paths; the target "add" asks for the next free one. Lists nothing.
    SavedItemInfo createSavedItem(int tabId, const std::string& target) const;
    /// Replaces the tab's entry of the same target, or appends it.
    bool add(const TemplateEntry& entry, int tabId);
    /// The same, but a new entry goes in at that position (from 1).
    bool addTo(int index, const TemplateEntry& entry, int tabId);
    /// Only where the entry at that place has the same target; nothing otherwise.
    std::optional<bool> updateItem(int tabId, int index, const TemplateEntry& entry);
    /// Exchanges two entries, in one tab or across tabs.
    bool switchCells(CellPosition a, CellPosition b);
    /// Takes the entry out of its tab, after queueing its folder for deletion.
    bool deleteCell(CellPosition position);
    /// Sorts every tab on its own, keeping equal entries in their order.
    const TemplateTabs& sortData(const std::function<bool(const TemplateEntry&, const TemplateEntry&)>& goesBefore);

    std::string getItemDataPath(const TemplateEntry& entry) const;
    SavedItemInfo getItemInfo(const TemplateEntry& entry, int tabId) const;
    /// Writes the upload index and answers the files of the whole set, the index last.
    std::vector<upload_helper::UploadFile> getFiles() const;
    /// Replaces the set by the server's, whose address ends with "/".
    void downloadCoursesFromServer(const std::string& serverAddress, CourseDownloadCallbacks callbacks);
    /// Replaces the set by the app's own course models.
    bool copyCourseToDocuments();

    /// The next free target: "m" and one more than the count of entries, or the next number after that in no use.
    std::string nextTarget() const;

    // For the drawing scene's saver.
    bool add(const SavedItemInfo& item, bool isTemp) override;
    std::string listFileName() const override { return savedListName; }

    std::string typeName;
    std::string savedListName;
    std::string savedDir;
    TemplateTabs list;

private:
    bool save() const;
    void downloadWorks(const std::string& serverAddress, const CourseDownloadCallbacks& callbacks);
};

/// The index or list names a work by a folder name that is empty, or holds "/" or "..".
bool isUnsafeTemplateName(std::string_view name);

}  // namespace dz
