/*
 * Runs the course editor's gallery: one paged grid per tab of the saved data, with one of them
 * shown at a time. `onCreate` loads the data manager, builds the hidden grids, then adds the
 * buttons and the tab panel, and finally restores the remembered tab and pages. The grids draw
 * from each tab's savedItems, a copy of the manager's list, so a change to the data shows only
 * after `rebuildItems` or a new scene. Sorting and downloading take the second way and leave for
 * the home scene.
 */
#include "devtools/editor_gallery/editor_gallery_scene.h"

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/build_settings.h"
#include "config/layout.h"
#include "devtools/editor_gallery/editor_tab_panel.h"
#include "engine/dialogs/alert.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "foundation/debug/overlays.h"
#include "foundation/display/full_screen.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/text/identifiers.h"
#include "foundation/touch/blockers.h"
#include "graphics/image.h"
#include "screens/menu/corners.h"
#include "shell/scene/scene_helper.h"
#include "ui/buttons/button_group.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/pagers/pagers.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Color BACKGROUND = Color::rgb(0x3193a1);
constexpr std::string_view CELL_BASE = "/scene/select/gallery_base.png";
constexpr int ROWS = 2, COLUMNS = 2, WIDE_COLUMNS = 3;
// Measured in cell widths: a screen 2000 wide with cells of 500 holds 4 and gets three columns,
// while one 1800 wide holds 3.6 and gets two.
constexpr double WIDE_SCREEN_CELLS = 3.8;
constexpr Millis REVEAL_DELAY = 200ms;
constexpr Millis DROP_IN_TIME = 800ms;
constexpr double DROP_IN_HEIGHT = 0.1;
constexpr Millis UPLOAD_RECOVERY = 1000ms;
constexpr Millis DOWNLOAD_PAUSE = 100ms;
constexpr int UPLOAD_ID_LENGTH = 12;
constexpr Color COVER_GREY = Color::grey(0.2, 0.5);
constexpr int LAST_CHOOSABLE_TAB = 5;

// Puts the add cell in front of the tab's entries, so a tab with 3 entries gives 4 items and an
// empty tab still gives one.
std::vector<CellItem> cellItemsOf(const EditorSavedDataManager& manager, int tabId) {
    std::vector<CellItem> items{{.tabId = tabId, .index = 0, .name = "add", .isAdd = true}};
    const auto& tab = manager.list.at(tabId - 1);
    // Saved items count from 1, because index 0 belongs to the add cell.
    for (int index = 1; index <= std::ssize(tab); ++index) {
        const TemplateEntry& entry = tab[index - 1];
        items.push_back({.tabId = tabId,
                         .index = index,
                         .name = entry.target,
                         .sname = entry.sname,
                         .isTemp = entry.isTemp,
                         .savedItemInfo = manager.getItemInfo(entry, tabId)});
    }
    return items;
}

// No value means that the document is not valid or its children are not an array. An empty array
// is a proper count of 0.
std::optional<size_t> pieceCount(const EditorSavedDataManager& manager, const TemplateEntry& entry) {
    const std::optional<Json> document = data().doesJsonFileValid(manager.getItemDataPath(entry));
    if (!document || !(*document)["children"].isArray()) return std::nullopt;
    return (*document)["children"].size();
}

}  // namespace

// Orders by rising piece count, with unreadable entries last: counts of 5, none and 3 become 3, 5,
// none.
bool goesBeforeByPieces(const EditorSavedDataManager& manager, const TemplateEntry& a, const TemplateEntry& b) {
    const std::optional<size_t> first = pieceCount(manager, a), second = pieceCount(manager, b);
    if (!first || !second) logger().info(fmt::format("{}\t{}\t!!!Data error!!!", a.name, b.name));
    // This must be tested first. Two unreadable entries then give false both ways, which a sort
    // needs in order to treat them as equal.
    if (!first) return false;
    return !second || *first < *second;
}

// Defined here, where EditorTabPanel is a complete type, as the unique_ptr that holds the panel
// needs.
EditorGalleryScene::EditorGalleryScene() = default;
EditorGalleryScene::~EditorGalleryScene() = default;

void EditorGalleryScene::onCreate() {
    setGameBackScene(WhichScene::Current);
    sndMgr->startCommonBg();
    addFullScreenColorBackground(view(), BACKGROUND);

    savedDataMgr_ = std::make_shared<EditorSavedDataManager>("course");
    // Must run in id order from 1, because each call appends to tabs_ and the rest of the class
    // finds tab N at position N - 1.
    for (int tabId = 1; tabId <= std::ssize(savedDataMgr_->list); ++tabId) createSelectContainer(tabId);
    addSceneButtons();

    selectPanel_ = std::make_unique<EditorTabPanel>(*this, view());
    selectPanel_->attachSelect([this](int id) { showTab(id, true); });
    // Needs both the grids and the panel, so it comes after them.
    getPageNoInfo();
    timerMgr.setTimeout(REVEAL_DELAY, [] { loading().destroy(); });
}

void EditorGalleryScene::onHide(ScenePhase) {}

void EditorGalleryScene::onDestroy() {
    for (EditorTab& tab : tabs_) {
        if (tab.grid) tab.grid->removeSelf();
    }
}

// Builds a tab's grid and page dots, links them and leaves both hidden until `showTab` picks them.
void EditorGalleryScene::createSelectContainer(int tabId) {
    EditorTab& tab = tabs_.emplace_back();
    tab.savedItems = cellItemsOf(*savedDataMgr_, tabId);
    const Vec2 cell = images().requireImageInfo(image(CELL_BASE));
    const int columns = layout().RW / cell.x > WIDE_SCREEN_CELLS ? WIDE_COLUMNS : COLUMNS;
    const PageGrid pages{.size = {layout().AW, layout().AH},
                         .rows = ROWS,
                         .columns = columns,
                         .paddings = {.cellW = cell.x, .cellH = cell.y}};
    auto& grid = view().add<PagerSlideView>(pages, static_cast<int>(tab.savedItems.size()));
    grid.setName(fmt::format("editor_grid_{}", tabId));
    grid.setPosition(layout().center());
    grid.setLazyLoading(true);
    grid.setAutoBlank(true);
    grid.setDebug(false);
    grid.onFlip.connect(*this, [this] { sndMgr->flip(); });
    // The renderer keeps the tab's id and not a reference to the tab, which may move when tabs_
    // grows.
    grid.attachCellRender(
        [this, tabId](const PagerSlideViewCell& each, PagerSlideView&) { return addCell(tabId, each); });

    auto& dots = view().add<DotPager>();
    // The dots go halfway between the last row and the screen's bottom. With CY 500, cells 400
    // high and B 1000, the row ends at 900 and the dots stand at 950.
    const double lastRowBottom = layout().CY + ROWS * cell.y / 2;
    dots.setPosition({layout().CX, (lastRowBottom + layout().B) / 2});
    // Grid and dots drive each other through handles, so either may be removed first.
    dots.onSelectPage.connect(*this, [grid = Handle{&grid}](int page) {
        if (grid) grid->swithToPageImmediatly(page);
    });
    grid.attachPagerRender([dots = Handle{&dots}](PagerSlideView& shown) {
        if (dots) dots->render(shown.getCurrentPageNo(), shown.getTotalPageNum());
    });
    tab.grid = grid;
    tab.dots = dots;
    // Both renderers have to be attached by now, so that this first pass can draw the cells and
    // the dots.
    grid.render();
    // `showTab` returns to these positions, since a drop that is cut short leaves the grid
    // elsewhere.
    tab.gridRest = grid.position();
    tab.dotsRest = dots.position();
    grid.setVisible(false);
    dots.setVisible(false);
}

void EditorGalleryScene::rebuildItems(int tabId) {
    EditorTab& tab = tabs_.at(tabId - 1);
    tab.savedItems = cellItemsOf(*savedDataMgr_, tabId);
    // The grid must know the new number of cells before it redraws, as works may have been added
    // or removed.
    tab.grid->adjustCellNum(static_cast<int>(tab.savedItems.size()));
    tab.grid->refresh();
}

// Returns the first match in tab order, or null. The pointer leads into savedItems, so it is good
// only until the next `rebuildItems` of that tab.
CellItem* EditorGalleryScene::findWork(const std::string& name) {
    for (EditorTab& tab : tabs_) {
        for (CellItem& item : tab.savedItems) {
            // The add cell is skipped because it has a name too, "add", and is no work.
            if (!item.isAdd && item.name == name) return &item;
        }
    }
    return nullptr;
}

void EditorGalleryScene::addSceneButtons() {
    auto& up = addCornerButton(view(), TopCorner::Right,
                               menuButton(*this, "/scene/webview/ui7-icon-5-2.png", [this] { upload(); }));
    uploadButton_ = up;

    const auto bottomButton = [this](std::string_view picture, double side, Callback onRelease) -> ButtonGroup& {
        ButtonOptions options = menuButton(*this, picture, std::move(onRelease));
        auto& button = ui::newButton(view(), options);
        const Vec2 size = button.contentSize();
        const double inset = appConfig().blankSpace;
        // A button's position is its centre: with L at 0, an inset of 20 and a width of 100, the
        // left one stands at 70.
        button.setPosition({side < 0 ? layout().L + inset + size.x / 2 : layout().R - inset - size.x / 2,
                            layout().B - inset - size.y / 2});
        return button;
    };
    bottomButton("/scene/webview/ui7-icon-3-2.png", -1, [this] { downloadCurrentCourse(); }).setName("download");
    auto& sort = bottomButton("/scene/webview/ui7-icon-3-2.png", 1, [this] { sortCourses(); });
    sort.setName("sort");
    // Only the face is turned, so the label added below stays upright.
    sort.defaultFace().setRotation(-90);
    auto& label = sort.add<Text>(TextOptions{.text = "排序", .fontSize = 30});
    label.setFillColor({1, 0, 0});

    auto& back = addCornerButton(view(), TopCorner::Left, menuButton(*this, "/scene/common/ui2-back-1.png"));
    // The page is noted on the way out, as in `open`.
    leadTo(back, scene_info::home(), [this] { setPageNoInfo(); });
}

void EditorGalleryScene::upload() {
    const std::string message = "要上传教程数据吗？注意这将替换服务器上的数据!";
    showAlert(*this, {.title = "Upload", .message = message, .buttons = {"NO", "YES"}}, [this](int answer) {
        // Answers count from 0, so 1 is YES; anything else leaves the data alone.
        if (answer != 1) return;
        // The cover stays up for the whole upload. Each of the two outcomes below has to take it
        // down and show the button again, or the scene stays blocked.
        stopTouch(true);
        // The outcome may arrive after the scene has gone, so both callbacks hold it by a handle
        // and then do nothing.
        const auto done = [scene = Handle{this}] {
            if (!scene) return;
            logOnScreen("Upload ok!");
            scene->timerMgr.setTimeout(UPLOAD_RECOVERY, [scene] {
                scene->uploadButton_->setVisible(true);
                scene->stopTouch(false);
            });
        };
        // A failure gives the controls back at once, while a success waits for UPLOAD_RECOVERY
        // first.
        const auto fail = [scene = Handle{this}](const std::optional<std::string>& error) {
            if (!scene) return;
            logOnScreen(error ? "Upload failed: " + *error : "Upload failed!");
            scene->uploadButton_->setVisible(true);
            scene->stopTouch(false);
        };
        upload_helper::uploadFiles(
            savedDataMgr_->getFiles(),
            {.url = buildSettings().devServerUrl,
             .type = buildSettings().devSetKey,
             .id = "course_" + getUID(UPLOAD_ID_LENGTH)},
            [this] { uploadButton_->setVisible(false); }, done, fail);
    });
}

void EditorGalleryScene::downloadCurrentCourse() {
    const std::string message = "下载现有教程数据？注意这将替换本机创作的教程!";
    showAlert(*this, {.title = "Course", .message = message, .buttons = {"NO", "YES"}}, [this](int answer) {
        if (answer == 1)
            loading().start([scene = Handle{this}] {
                // The work starts from the loading screen's callback, by which time the scene may
                // be gone.
                if (scene) scene->downloadNow();
            });
    });
}

void EditorGalleryScene::downloadNow() {
    // Success leaves for the home scene, because the grids here still show the old items. A
    // failure only removes the loading screen and stays.
    savedDataMgr_->downloadCoursesFromServer(buildSettings().devServerUrl,
                                             {.onComplete =
                                                  [scene = Handle{this}] {
                                                      if (!scene) return;
                                                      scene->timerMgr.setTimeout(DOWNLOAD_PAUSE, [] {
                                                          logOnScreen("Download complete!");
                                                          logger().info("Download complete");
                                                          gotoScene(scene_info::home());
                                                      });
                                                  },
                                              .onBlock =
                                                  [scene = Handle{this}](const upload_helper::DownloadEvent&) {
                                                      if (!scene) return;
                                                      logOnScreen("Download failed!");
                                                      loading().destroy();
                                                  }});
}

void EditorGalleryScene::sortCourses() {
    showAlert(*this, {.title = "Course", .message = "对现有教程排序？", .buttons = {"NO", "YES"}}, [this](int answer) {
        if (answer == 1)
            loading().start([scene = Handle{this}] {
                if (!scene) return;
                const EditorSavedDataManager& manager = *scene->savedDataMgr_;
                scene->savedDataMgr_->sortData([&manager](const TemplateEntry& a, const TemplateEntry& b) {
                    return goesBeforeByPieces(manager, a, b);
                });
                // The grids keep the old order, so the scene is left and builds them afresh next
                // time.
                gotoScene(scene_info::home());
            });
    });
}

// Puts every tab back to rest and hides it, then shows the chosen one. This also cleans up after a
// quick change of tabs in the middle of a drop.
void EditorGalleryScene::showTab(int tabId, bool dropIn) {
    for (EditorTab& tab : tabs_) {
        // Cancelled before the position is set, or a running tween would move the grid away again.
        transMgr.cancel(*tab.grid);
        tab.grid->setPosition(tab.gridRest);
        tab.dots->setPosition(tab.dotsRest);
        tab.grid->setVisible(false);
        tab.dots->setVisible(false);
    }
    EditorTab& shown = tabs_.at(tabId - 1);
    shown.grid->setVisible(true);
    shown.dots->setVisible(true);
    if (dropIn) {
        // The drop starts a tenth of the screen's height below the top: with T at 0 and RH at
        // 1000, from y = 100.
        shown.grid->setY(layout().T + DROP_IN_HEIGHT * layout().RH);
        transMgr.add(*shown.grid, {.time = DROP_IN_TIME,
                                   .y = shown.gridRest.y,
                                   .transition = Easing{Easing::Curve::Elastic, Easing::Mode::Out}});
    } else if (shown.isCommandMode) {
        switchMode("command");
    }
}

// Writes the current tab and each grid's page to the scene variables, which outlive this scene,
// and replaces what was there.
void EditorGalleryScene::setPageNoInfo() const {
    EditorCoursePages memory{.currentTab = selectPanel_->getCurrentTabId()};
    selectPanel_->eachTabs([&](const EditorTabPanel::Tab& tab) {
        // The panel may list more tabs than there are grids, and those have no page to remember.
        if (tab.id <= std::ssize(tabs_)) memory.pages.emplace_back(tab.id, tabs_[tab.id - 1].grid->getCurrentPageNo());
    });
    sceneVariables().editorCoursePageNo = memory;
}

void EditorGalleryScene::getPageNoInfo() {
    const std::optional<EditorCoursePages>& memory = sceneVariables().editorCoursePageNo;
    // With nothing remembered, the last choosable tab opens. A remembered tab 7 becomes 5.
    const int current = memory ? std::clamp(memory->currentTab, 1, LAST_CHOOSABLE_TAB) : LAST_CHOOSABLE_TAB;
    if (memory) {
        for (const auto& [tabId, page] : memory->pages) {
            if (tabId < 1 || tabId > std::ssize(tabs_)) continue;
            PagerSlideView& grid = *tabs_[tabId - 1].grid;
            // The grid may have shrunk since: page 4 of a grid that now has 2 becomes 2. The inner
            // max keeps the upper bound at 1 or more, as clamp requires.
            grid.swithToPageImmediatly(std::clamp(page, 1, std::max(1, grid.getTotalPageNum())));
        }
    }
    selectPanel_->selectByIndex(current);
    showTab(current, false);
}

// Covers do not add up: a new one replaces the old, and a single call with false uncovers the
// screen after several with true. Without a cover, such a call does nothing.
void EditorGalleryScene::stopTouch(bool on) {
    if (blocker_) blocker_->removeSelf();
    if (!on) return;
    auto& cover = view().add<RectShape>(Vec2{layout().RW, layout().RH}, COVER_GREY);
    cover.setName("editor_cover");
    cover.setPosition(layout().center());
    cover.onTouch(TOUCH_BLOCKER);
    blocker_ = cover;
}

}  // namespace dz
