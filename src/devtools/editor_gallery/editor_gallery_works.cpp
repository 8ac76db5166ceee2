// What the course editor does with one template: clone, move, exchange, rename, delete, copy into the gallery.
#include "bricks/storage/gallery_list.h"
#include "devtools/editor_gallery/editor_gallery_scene.h"
#include "engine/dialogs/alert.h"
#include "engine/display/text.h"
#include "foundation/debug/overlays.h"
#include "foundation/storage/file_util.h"
#include "ui/pagers/pager_slide_view.h"

namespace dz {
namespace {

// The folder name for a gallery copy is made with this length; clones get theirs from
// createSavedItem instead.
constexpr int FOLDER_NAME_LENGTH = 12;
constexpr Millis COVER_TIME = 500ms;
// Paths are built from these names alike on both sides, so a copied work keeps its file names in
// its new folder.
const std::vector<std::string> WORK_FILES = {"thumb.png", "data.json", "body.png"};

/// Copies the work's three files; answers whether those that count have arrived.
bool copyWork(const SavedItemInfo& from, const std::string& folder, const std::vector<std::string>& required) {
    // The folder has to exist before the copies below, which write straight into it.
    file_util::makeDirP(folder);
    for (const std::string& file : WORK_FILES) {
        file_util::copy(from.dir + "/" + file, Directory::Documents, folder + "/" + file, Directory::Documents);
    }
    // The result of each copy is not looked at; what counts is which files stand in the new folder
    // afterwards. A clone requires all three, while a gallery copy is accepted without body.png.
    return file_util::filesAllExists([&] {
        std::vector<std::string> paths;
        for (const std::string& file : required) paths.push_back(folder + "/" + file);
        return paths;
    }());
}

}  // namespace

std::optional<CellItem> EditorGalleryScene::cloneCourse(const CellItem& source) {
    // The items are made anew below, and the source may be one of them.
    const CellItem cellItem = source;
    if (cellItem.isAdd || !cellItem.savedItemInfo) return std::nullopt;
    // This yields the id, folder and target of the new work. The short name and the isTemp mark
    // come from the source instead.
    const SavedItemInfo item = savedDataMgr_->createSavedItem(cellItem.tabId, "add");
    const TemplateEntry entry{
        .name = item.id, .target = item.target, .sname = cellItem.sname, .uploaded = false, .isTemp = cellItem.isTemp};
    // The files go first and the list entry second, so a failed copy leaves the list of templates
    // as it was.
    if (!copyWork(*cellItem.savedItemInfo, item.dir, WORK_FILES)) return std::nullopt;
    savedDataMgr_->addTo(cellItem.index, entry, cellItem.tabId);
    logOnScreen(fmt::format("Clone <{}> to <{}> completed!", cellItem.name, item.target));
    rebuildItems(cellItem.tabId);
    const std::vector<CellItem>& items = tabs_.at(cellItem.tabId - 1).savedItems;
    // Place 0 holds the add cell, so a work's index is also its place here. Cloning the work at
    // index 3 puts the copy at 3 and shifts the source to 4, and the item returned is the copy.
    return items.at(cellItem.index);
}

// Built from the other operations: clone the target, exchange the moved work with the clone, then
// delete the clone, which now sits in the moved work's old place. Moving D before B in A B C D
// gives A B' B C D, then A D B C B', then A D B C. It works across tabs too, as each step finds
// its works by name.
bool EditorGalleryScene::switchCourse2(const std::string& fromName, const std::string& toName) {
    if (fromName == toName || !findWork(fromName) || !findWork(toName)) return false;
    const std::optional<CellItem> copy = cloneCourse(*findWork(toName));
    if (!copy) return false;
    if (!switchCourse(fromName, copy->name)) return false;
    // The exchange has given the clone a new index, and perhaps a new tab, so the item returned by
    // cloneCourse no longer tells where it is.
    const CellItem* left = findWork(copy->name);
    if (!left) return false;
    const CellItem leftBehind = *left;
    // Cells are numbered from 1 with the add cell first, so the work at index 4 is in cell 5.
    deleteCourseNow(leftBehind, leftBehind.index + 1);
    return true;
}

bool EditorGalleryScene::switchCourse(const std::string& fromName, const std::string& toName) {
    const CellItem* from = findWork(fromName);
    const CellItem* to = findWork(toName);
    if (fromName == toName || !from || !to) return false;
    // Both tab numbers are read out before the first rebuild, since from and to point into the
    // item lists that it makes anew.
    const int fromTab = from->tabId, toTab = to->tabId;
    savedDataMgr_->switchCells({from->tabId, from->index}, {to->tabId, to->index});
    rebuildItems(fromTab);
    if (toTab != fromTab) rebuildItems(toTab);
    return true;
}

// The caller puts the new name into the item's sname beforehand. The entry is written whole: id
// and target stay as they were, and uploaded is set back to false.
void EditorGalleryScene::setTankName(const CellItem& source) {
    const CellItem cellItem = source;
    if (!cellItem.savedItemInfo) return;
    const SavedItemInfo& info = *cellItem.savedItemInfo;
    std::ignore = savedDataMgr_->updateItem(cellItem.tabId, cellItem.index,
                                            {.name = info.id,
                                             .target = info.target,
                                             .sname = cellItem.sname,
                                             .uploaded = false,
                                             .isTemp = cellItem.isTemp});
    rebuildItems(cellItem.tabId);
}

// Only an answer of 1 goes on to the deletion. The item is captured by value because the answer
// comes later, when the list it came from may have been rebuilt.
void EditorGalleryScene::deleteCourse(const CellItem& cellItem, int cellNumber) {
    showAlert(*this, {.title = "Course", .message = "Delete " + cellItem.name + "?", .buttons = {"NO", "YES"}},
              [this, cellItem, cellNumber](int answer) {
                  if (answer == 1) deleteCourseNow(cellItem, cellNumber);
              });
}

void EditorGalleryScene::deleteCourseNow(const CellItem& source, int cellNumber) {
    const CellItem cellItem = source;
    logOnScreen(fmt::format("{} {}", cellItem.index, cellNumber));
    EditorTab& tab = tabs_.at(cellItem.tabId - 1);
    PagerSlideViewCell* cell = tab.grid->getCellById(cellNumber);
    // Without a displayed cell of that number nothing is deleted, and the list stays untouched.
    if (!cell || !cell->displayObject) return;
    savedDataMgr_->deleteCell({cellItem.tabId, cellItem.index});
    rebuildItems(cellItem.tabId);
    // The deletion may have emptied the last page. A current page of 3 with two pages left gives
    // min(3, 2), so page 2 is shown.
    tab.grid->swithToPageImmediatly(std::min(tab.grid->getCurrentPageNo(), tab.grid->getTotalPageNum()));
}

void EditorGalleryScene::switchMode(const std::string& mode) {
    const bool isCommand = mode == "command";
    for (EditorTab& tab : tabs_) {
        tab.isCommandMode = isCommand;
        for (const Handle<DisplayObject>& cell : tab.grid->getAllCellsObject()) {
            Group* button = cell ? cell->asGroup() : nullptr;
            if (!button) continue;
            for (DisplayObject& child : button->children()) {
                if (child.name() == "editor_cell_name") child.setVisible(!isCommand);
            }
            if (tab.grid->isVisible()) button->setHitTestable(!isCommand);
        }
    }
}

// Touches are blocked first and released by the timer whether or not the copy succeeded. The
// gallery gets its entry, at the end of the list, only once the thumbnail and the data have
// arrived.
void EditorGalleryScene::copyToGallery(const CellItem& cellItem) {
    if (!cellItem.savedItemInfo) return;
    stopTouch(true);
    const std::string name = newVehicleName({.length = FOLDER_NAME_LENGTH});
    if (copyWork(*cellItem.savedItemInfo, "data/" + name, {"thumb.png", "data.json"})) {
        GalleryList gallery = GalleryList::load();
        gallery.entries.push_back({.name = name, .isTemp = cellItem.isTemp.value_or(false), .isFavorite = false});
        std::ignore = gallery.save();
    }
    timerMgr.setTimeout(COVER_TIME, [this] { stopTouch(false); });
}

}  // namespace dz
