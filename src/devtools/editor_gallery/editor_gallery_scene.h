#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bricks/storage/editor_saved_data_manager.h"
#include "screens/menu/menu_scene.h"

namespace dz {

class ButtonGroup;
class DotPager;
class EditorTabPanel;
class PagerSlideView;
struct PagerSlideViewCell;

/// What one cell of a tab's grid stands for: the add cell, or a template of the course set.
struct CellItem {
    std::string typeName = "course";
    int tabId = 1;
    /// 0 for the add cell; a template's place in its tab, from 1. The cell's number is one more.
    int index = 0;
    /// "add", or the template's target, by which the move field finds it.
    std::string name;
    bool isAdd = false;
    std::optional<std::string> sname;
    std::optional<bool> isTemp;
    std::optional<SavedItemInfo> savedItemInfo;
};

/// One tab: its grid, the dots under it, and the items of its cells in the order shown.
struct EditorTab {
    Handle<PagerSlideView> grid;
    Handle<DotPager> dots;
    Vec2 gridRest, dotsRest;
    std::vector<CellItem> savedItems;
    bool isCommandMode = false;
};

/// The developers' workbench for the course set: five tabs of templates to build, test-drive, clone, move, rename,
/// replay, copy into the child's gallery, sort, and send to and fetch from the developers' test server. Reached from
/// home in a developer build only. The list is read anew at each visit; every change is saved at once.
class EditorGalleryScene final : public MenuScene {
public:
    EditorGalleryScene();
    ~EditorGalleryScene() override;

    // The work operations, in editor_gallery_works.cpp. Names are targets of work cells; the add cells have none.
    /// The copy stands just before its source, with the next free target. Nothing when a file could not be copied.
    std::optional<CellItem> cloneCourse(const CellItem& cellItem);
    /// Moves a work to the place just before another, in that one's tab.
    bool switchCourse2(const std::string& fromName, const std::string& toName);
    /// Two works exchange places.
    bool switchCourse(const std::string& fromName, const std::string& toName);
    void setTankName(const CellItem& cellItem);
    /// Asks first.
    void deleteCourse(const CellItem& cellItem, int cellNumber);
    void deleteCourseNow(const CellItem& cellItem, int cellNumber);
    /// "command" hides the names and takes the cells' touches; anything else undoes that.
    void switchMode(const std::string& mode);
    void copyToGallery(const CellItem& cellItem);

    // For tests and the text fields.
    EditorSavedDataManager& savedDataMgr() const { return *savedDataMgr_; }
    std::vector<EditorTab>& tabs() { return tabs_; }
    /// A cell item of a work cell of any tab with that name; null for none.
    CellItem* findWork(const std::string& name);
    void stopTouch(bool on);
    void downloadCurrentCourse();
    void sortCourses();

private:
    // The screen: editor_gallery_scene.cpp.
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override;
    void createSelectContainer(int tabId);
    void addSceneButtons();
    void upload();
    void downloadNow();
    void showTab(int tabId, bool dropIn);
    void setPageNoInfo() const;
    void getPageNoInfo();
    /// The cells of a tab anew from the list: after any change, so that each item matches its entry.
    void rebuildItems(int tabId);

    // The cells: editor_gallery_cells.cpp.
    DisplayObject* addCell(int tabId, const PagerSlideViewCell& cell);
    void addWorkControls(Group& button, int tabId, const CellItem& item, Vec2 size);
    void open(int tabId, const CellItem& item, DisplayObject& button);
    void replay(const CellItem& item);
    void toggleMoveField(Group& button, const CellItem& item);
    void toggleNameField(Group& button, DisplayObject& badge, const CellItem& item);

    std::shared_ptr<EditorSavedDataManager> savedDataMgr_;
    std::vector<EditorTab> tabs_;
    std::unique_ptr<EditorTabPanel> selectPanel_;
    Handle<DisplayObject> blocker_;
    Handle<ButtonGroup> uploadButton_;
};

/// The piece-count order of the sort: a template with fewer pieces goes first, and one whose document cannot be read
/// goes after every readable one.
bool goesBeforeByPieces(const EditorSavedDataManager& manager, const TemplateEntry& a, const TemplateEntry& b);

}  // namespace dz
