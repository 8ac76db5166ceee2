/*
 * Shows a paged grid of things to build, with a free build first unless the app runs without the
 * game, and leads to the draw scene with the chosen one. The entries are listed first, then the
 * grid renders its cells from them, and the page last left is restored at the end. The page number
 * is kept in the scene variables, outside the scene, and written on each way out that is set up
 * here.
 */
#include "screens/select/select_scene.h"

#include "bricks/storage/data_loader.h"
#include "bricks/tables/course_info.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/fitting.h"
#include "graphics/image.h"
#include "screens/menu/corners.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "ui/components/focus_button.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/pagers/pagers.h"

namespace dz {
namespace {

constexpr std::string_view CELL_PICTURE = "/scene/select/gallery_base.png";
constexpr std::string_view FACE_PICTURE = "/scene/select/face.png";
constexpr Color CELL_TINT{0.9, 0.97, 1, 0.68};
// Counted from 0, so this is the fourth group of the course table; a shorter table makes at throw.
constexpr size_t OFFERED_GROUP = 3;
constexpr int ROWS = 2;
/// A screen of more cell widths than this has a third column.
constexpr double WIDE_SCREEN = 3.8;
constexpr double PICTURE_MARGINS = 150;
constexpr double CELL_BOUNCE = 1.05;
constexpr int ADD_BUTTON_LEVEL_ID = 3;
constexpr Millis DROP_TIME = 800ms;
/// Where the drop begins, in screen heights from the top.
constexpr double DROP_START = 0.1;

// Green marks an entry whose data is complete, red one whose data is not. y is where the label's
// lower edge comes to rest.
void addTestLabel(Group& button, const std::string& name, bool isSound, double y) {
    auto& label = button.add<Text>(TextOptions{.text = name, .fontSize = 80});
    label.setFillColor(isSound ? Color{0, 1, 0, 0.5} : Color{1, 0, 0, 0.5});
    label.setY(y - label.height() / 2);
}

}  // namespace

void SelectScene::onCreate() {
    appConfig().pushAction("Enter scene select");
    sndMgr->startCommonBg();
    followHostState();
    addScenery("bg_course.json");
    // The entries must be complete before the container is made, because the pager takes their
    // number and the cells keep references to them.
    listEntries();
    createSelectContainer();

    const Callback rememberPage = [this] { setPageNoInfo(); };
    leadTo(addCornerButton(view(), TopCorner::Right, menuButton(*this, "/scene/select/add.png")),
           scene_info::draw({.pageNo = 1, .levelID = ADD_BUTTON_LEVEL_ID}), rememberPage);
    leadTo(addCornerButton(view(), TopCorner::Left, menuButton(*this, "/scene/common/ui2-back-1.png")),
           scene_info::home(), rememberPage);

    // This needs the rendered grid, since the stored page is limited to the pages it has.
    getPageNoInfo();
    revealSoon();
}

// With noGame the last group is offered without the free build. Otherwise the free build takes
// index 0 and the courses of the offered group follow in table order.
void SelectScene::listEntries() {
    const auto& groups = courseInfo().courses;
    if (!appConfig().noGame) entries_.push_back({"free"});
    for (const CourseEntry& course : appConfig().noGame ? groups.back() : groups.at(OFFERED_GROUP)) {
        const std::string folder = "assets/course/" + course.name;
        entries_.push_back({course.name, folder + "/thumb.png", folder + "/data.json"});
    }
}

void SelectScene::createSelectContainer() {
    const Vec2 cellSize = images().requireImageInfo(image(CELL_PICTURE));
    // Two rows with two or three columns make pages of four or six cells. With cells 400 wide, a
    // screen of 1600 is 4 cells wide and gets three columns, while 1500 gives 3.75 and gets two.
    const PageGrid pages{.size = {layout().AW, layout().AH},
                         .rows = ROWS,
                         .columns = layout().RW / cellSize.x > WIDE_SCREEN ? 3 : 2,
                         .paddings = {.cellW = cellSize.x, .cellH = cellSize.y}};
    grid_ = view().add<PagerSlideView>(pages, static_cast<int>(entries_.size()));
    grid_->setPosition(layout().center());
    grid_->setLazyLoading(true);
    grid_->setAutoBlank(true);
    grid_->onFlip.connect(*this, [this] { sndMgr->flip(); });
    grid_->attachCellRender([this](const PagerSlideViewCell& cell, PagerSlideView&) { return &addCell(cell); });

    auto& dots = view().add<DotPager>();
    placeBelow(*grid_, dots);
    dots.onSelectPage.connect(*this, [this](int page) { grid_->swithToPageImmediatly(page); });
    // The dots are held by a handle and the grid reports its page to them, while a tap on a dot
    // turns the grid: the two are linked in both directions.
    grid_->attachPagerRender([dots = Handle{&dots}](PagerSlideView& grid) {
        dots->render(grid.getCurrentPageNo(), grid.getTotalPageNum());
    });
    // Rendering comes last, when the cell and pager renderers are both attached.
    grid_->render();
}

// The grid may ask for cells past the last entry to fill up a page. With 7 entries, index 7 and
// above get the tinted base alone, without a name, picture or button.
DisplayObject& SelectScene::addCell(const PagerSlideViewCell& cell) {
    auto& card = grid_->pageGroup().add<Group>();
    card.setPosition(cell.position);
    images().newImageRect(card, image(CELL_PICTURE)).setFillColor(CELL_TINT);
    if (cell.index() >= std::ssize(entries_)) return card;

    const Entry& entry = entries_[cell.index()];
    card.setName("course_" + entry.courseName);
    images().newImageRect(card, image(FACE_PICTURE));
    addPicture(card, entry, cell.size);
    if (appConfig().testMode) {
        // The free build has no data file to check, so it counts as complete.
        const bool isSound = entry.dataPath.empty() || DataLoader::checkComplete(entry.dataPath, Directory::Resource);
        addTestLabel(card, entry.courseName, isSound, cell.size.y / 2);
    }
    // The button keeps a reference into entries_, so the vector must not grow or be reordered once
    // cells exist.
    component::add<FocusButton>(
        card, {.onRelease = [this, &entry, &card](const TouchEvent&) { open(entry, card); }, .tap = true});
    return card;
}

void SelectScene::addPicture(Group& card, const Entry& entry, Vec2 cellSize) {
    // An empty imgPath marks the free build, which has a picture of the scene's own instead of a
    // course thumbnail.
    DisplayObject& picture = entry.imgPath.empty() ? images().newImageRect(card, image("/scene/select/ui6-jiahao.png"))
                                                   : card.add<RectShape>(textures().require(entry.imgPath));
    picture.setScale(layout().IPAD_PRO);
    // The margin is taken once from the width and once from the height, so it covers both opposite
    // sides together.
    zoomObject(picture, cellSize - Vec2{1, 1} * ppi(PICTURE_MARGINS), ZoomMode::Clamp);
}

// The page is stored before the scene is left, and also handed to the draw scene. For the free
// build dataPath goes along empty.
void SelectScene::open(const Entry& entry, DisplayObject& card) {
    setPageNoInfo();
    sndMgr->tap();
    const DrawSceneInfo build{
        .pageNo = grid_->getCurrentPageNo(), .courseName = entry.courseName, .dataPath = entry.dataPath};
    bounceAndLeave(card, scene_info::draw(build), CELL_BOUNCE);
}

void SelectScene::setPageNoInfo() {
    sceneVariables().selectPageNo = grid_->getCurrentPageNo();
}

// Without a stored page this opens page 1, and a stored 5 in a grid of 3 pages becomes 3.
// std::clamp needs at least one page here, as its lower bound must not exceed the upper.
void SelectScene::getPageNoInfo() {
    grid_->swithToPageImmediatly(std::clamp(sceneVariables().selectPageNo.value_or(1), 1, grid_->getTotalPageNum()));
}

void SelectScene::dropGridIn() {
    // The tween runs from the given height to where the grid stands now. A drop still under way is
    // therefore cancelled and the grid put back at the centre, or a midway position would become
    // the new resting place.
    transMgr.cancel(*grid_);
    grid_->setPosition(layout().center());
    transMgr.add(*grid_, {.time = DROP_TIME,
                          .y = layout().T + DROP_START * layout().RH,
                          .transition = easing::outElastic,
                          .mode = TweenMode::From});
}

}  // namespace dz
