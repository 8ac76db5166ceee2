/*
 * Sets up the gallery screen: it loads the list, lays it out as a paged grid and adds the two mode
 * switches and the way back. The grid asks addCell for its cells, which read list_ and mode_, so a
 * change to either has to be followed by a refresh or a new cell count. The page number lives in
 * the scene variables, from where the next visit to the gallery takes it up.
 */
#include "screens/gallery/gallery_scene.h"

#include "bricks/storage/saved_vehicle.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "config/platform.h"
#include "engine/display/text.h"
#include "foundation/storage/data.h"
#include "screens/gallery/gallery_card.h"
#include "screens/gallery/operation_preview.h"
#include "screens/menu/corners.h"
#include "shell/scene/scene_helper.h"
#include "shell/sound/gallery_sound_manager.h"
#include "ui/buttons/switch_button.h"
#include "ui/pagers/pager_slide_view.h"

namespace dz {
namespace {

constexpr int ROWS = 2, COLUMNS = 2;
/// Below and above the grid. The top one keeps the first row's cards, and the replay buttons on them, clear of the
/// touch areas of the buttons in the top corners.
constexpr double GRID_TOP = 210, GRID_BOTTOM = 100;
constexpr double PAGE_NUMBER_SIZE = 65;
constexpr Color PAGE_NUMBER_COLOR = Color::rgb(0x3b3355);

}  // namespace

void GalleryScene::onCreate() {
    appConfig().pushAction("Enter scene gallery");
    setGameBackScene(WhichScene::Current);
    useSoundManager<GallerySoundManager>().startCommonBg();
    // The same manager under its own type; the cast holds because it was installed on the line
    // before.
    sounds_ = std::static_pointer_cast<GallerySoundManager>(sndMgr);
    addScenery("bg_gallery.json");

    // The order matters from here on: the grid needs the list for its count and cells, and setMode
    // uses both switches, so it comes after them.
    list_ = GalleryList::load();
    addGrid();
    showCapture_ = addModeSwitch("camera", Mode::Camera);
    showDelete_ = addModeSwitch("delete", Mode::Delete);
    setMode(Mode::Normal);

    auto& back = addCornerButton(view(), TopCorner::Left, menuButton(*this, "/scene/common/ui2-back-1.png"));
    back.attach<ActionInfo>("S:gallery bttn home");
    leadTo(back, scene_info::home(), [this] { rememberPage(); });
    revealSoon();
}

void GalleryScene::onHide(ScenePhase phase) {
    // Acts only on the first phase of hiding, so the sound manager is not destroyed a second time.
    if (phase != ScenePhase::Will) return;
    sndMgr->destroy();
    if (refPreview_) refPreview_->clearSelf();
}

void GalleryScene::addGrid() {
    const Vec2 cell = gallery_card::size();
    const PageGrid pages{.size = {layout().AW, layout().AH},
                         .rows = ROWS,
                         .columns = COLUMNS,
                         .paddings = {.top = GRID_TOP, .bottom = GRID_BOTTOM, .cellW = cell.x, .cellH = cell.y}};
    auto& grid = view().add<PagerSlideView>(pages, count());
    scrollView_ = grid;
    grid.setPosition(layout().center());
    grid.setLazyLoading(true);
    grid.onFlip.connect(*this, [this] { sndMgr->flip(); });
    // Attached before render(), which is what first needs cells. They are built in Normal mode,
    // the initial value of mode_, since the switches do not exist yet.
    grid.attachCellRender([this](const PagerSlideViewCell& each, PagerSlideView&) { return addCell(each); });

    auto& number = view().add<Text>(TextOptions{.font = appConfig().font, .fontSize = ppi(PAGE_NUMBER_SIZE)});
    number.setFillColor(PAGE_NUMBER_COLOR);
    placeBelow(grid, number);
    grid.attachPagerRender([number = Handle{&number}](PagerSlideView& shown) {
        number->setText(fmt::format("{} / {}", shown.getCurrentPageNo(), shown.getTotalPageNum()));
    });
    // The remembered page may be gone since vehicles were deleted: 5 of 3 becomes 3. Taking the
    // maximum last keeps it at 1 even when there are no pages.
    const int page = std::max(1, std::min(sceneVariables().galleryPageNo.value_or(1), grid.getTotalPageNum()));
    grid.setCurrentPageNo(page);
    grid.render();
    grid.swithToPageImmediatly(page);
}

SwitchButton& GalleryScene::addModeSwitch(std::string_view picture, Mode mode) {
    // The first state enters the mode and the second returns to Normal. The mode is set before the
    // refresh, because the cells are rebuilt according to it.
    const auto state = [&](int number, Mode next) {
        return menuButton(*this, fmt::format("/scene/gallery/ui2-{}-{}.png", picture, number), [this, next] {
            setMode(next);
            scrollView_->refresh();
        });
    };
    auto& button = ui::newSwitchButton(view(), {state(1, mode), state(2, Mode::Normal)}, {.swicthMode = true});
    button.setName(fmt::format("{}_switch", picture));
    putInCornerSlot(button, TopCorner::Right, button.member(0).defaultFace().size());
    return button;
}

/// The switch that is on has the corner to itself.
void GalleryScene::setMode(Mode mode) {
    mode_ = mode;
    // Each switch whose mode is not the current one goes back to its first state, so the two are
    // never left on together by this call.
    if (mode != Mode::Delete) showDelete_->switchBack();
    if (mode != Mode::Camera) showCapture_->switchBack();
    showDelete_->setVisible(mode != Mode::Camera);
    showCapture_->setVisible(mode != Mode::Delete && pf().isMobile());
    const Vec2 size = showCapture_->member(0).defaultFace().size();
    // The camera switch takes the corner itself in Camera mode. Otherwise it stands one slot
    // further in, beside the delete switch.
    putInCornerSlot(*showCapture_, TopCorner::Right, size, mode == Mode::Camera ? 0 : 1);
}

void GalleryScene::rememberPage() const {
    sceneVariables().galleryPageNo = scrollView_->getCurrentPageNo();
}

// The name is appended without a separator, so vehicleFolder has to end in one.
std::string GalleryScene::fileOf(int number, std::string_view file) const {
    return vehicleFolder(item(number).name).append(file);
}

bool GalleryScene::isReadable(int number) const {
    return data().doesJsonFileValid(fileOf(number, "data.json")).has_value();
}

void GalleryScene::insertToHead(const std::string& name) {
    // Works on a fresh copy from storage, and list_ is replaced only once that has been saved. An
    // unknown name or a failed save leaves the screen as it was.
    GalleryList list = GalleryList::load();
    const std::optional<GalleryEntry> entry = list.take(name);
    if (!entry) return;
    // The newest is last in storage: item(1) reads entry count() - 1, so the end of the list is
    // the first cell.
    list.entries.push_back(*entry);
    if (!list.save()) return;
    sceneVariables().galleryPageNo = 1;
    // The list goes in before the cell count is adjusted, since count() and new cells read it.
    list_ = std::move(list);
    scrollView_->adjustCellNum(count());
}

}  // namespace dz
