/*
 * Runs the gallery screen: scenery, a bar of four tabs, and the grid beneath it. `selectTab` is
 * the hub. It records the tab, sets the faces of the buttons, clears what was there, and then
 * either requests a shared list or loads the vehicles on the device. Both ways fill a member list
 * and end in `showGrid`, whose cells look their entry up by index. The grid must therefore be
 * cleared before a list is replaced.
 */
#include "screens/online_gallery/online_gallery_scene.h"

#include <algorithm>

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/dialogs/dialog_style.h"
#include "engine/display/container.h"
#include "engine/input/touches.h"
#include "foundation/display/full_screen.h"
#include "graphics/image.h"
#include "screens/menu/corners.h"
#include "screens/online_gallery/page_slider_view_helper.h"
#include "screens/online_gallery/work_card.h"
#include "shell/scene/scene_helper.h"
#include "shell/sound/gallery_sound_manager.h"
#include "ui/buttons/switch_button.h"

namespace dz {
namespace {

// Six cards a page, so seven works take two pages and leave five blank cells.
constexpr int ROWS = 2, COLUMNS = 3;
constexpr double BAR_HEIGHT = 0.101;  // of the design's height
constexpr double BAR_EDGE = 14;
constexpr Color BAR_COLOR = Color::rgb(0x318bd9);
// In widths of a button.
constexpr double TAB_PITCH = 0.7;
constexpr double CORNER_INSET = 0.3;

// Positions in the list of faces given to `newSwitchButton`, which count from 0, unlike the
// picture numbers below.
constexpr int IDLE_FACE = 0, SELECTED_FACE = 1;
/// In the names of the pictures.
constexpr int IDLE_PICTURE = 1, SELECTED_PICTURE = 2;
// Factors for `addCornerSlot`, which multiplies the distance from the centre by them.
constexpr double LEFT = -1, RIGHT = 1;

double barHeight() {
    return BAR_HEIGHT * layout().H;
}

constexpr std::string_view BACK_PICTURE = "/scene/webview/back.png";

/// The picture of the tab of that number, idle or selected.
std::string tabPicture(int number, int state) {
    // Number 3 selected gives `ui7-icon-3-2.png`.
    return fmt::format("/scene/webview/ui7-icon-{}-{}.png", number, state);
}

double widthOf(std::string_view picture) {
    return images().requireImageInfo(image(picture)).x;
}

/// Where a control of the bar is seen and touched. Its picture is wider than the tabs stand apart, and its least touch
/// area higher than the bar.
Group& addSlot(Group& parent, double x, double width) {
    auto& slot = parent.add<Container>(Vec2{width, barHeight()});
    slot.setPosition({x, layout().T + barHeight() / 2});
    return slot;
}

/// A slot from the area's side, as wide as twice the inset of its control, and clear of a phone's rounded corner.
Group& addCornerSlot(Group& parent, double side, double controlWidth) {
    // A control 200 wide gets a slot of 2 * 0.3 * 200 = 120, so its centre lies 60 from the slot's
    // outer edge. If the area is 1000 wide and the corner needs no clearance, the slot sits 500 -
    // 60 = 440 from the centre.
    const double width = 2 * CORNER_INSET * controlWidth;
    const double fromSide = layout().cornerClearanceFromEdge(0) + width / 2;
    return addSlot(parent, layout().CX + side * (layout().RW / 2 - fromSide), width);
}

}  // namespace

void OnlineGalleryScene::onCreate() {
    appConfig().pushAction("Enter scene webview");
    setGameBackScene(WhichScene::Current);
    useSoundManager<GallerySoundManager>().startCommonBg();
    addScenery("bg_gallery.json");
    // Made before the bar, so that the bar lies over the grid. The first tab is selected last, as
    // it needs both.
    scrollViewParent_ = view().add<Group>();
    addTopBar();
    selectTab(Tab::Newest);
}

void OnlineGalleryScene::onHide(ScenePhase phase) {
    // Hiding has more than one phase, and the teardown belongs to the first alone.
    if (phase != ScenePhase::Will) return;
    if (currentPopupPreview_) currentPopupPreview_->removeSelf();
    networkMgr_.removeSelf();
    sndMgr->destroy();
}

void OnlineGalleryScene::clear() {
    networkMgr_.cancelAll();
    // A cancelled request may not call back, and a flag left standing would block the replay
    // buttons of the next grid.
    isReplayPending_ = false;
    scrollViewParent_->removeChildren();
}

void OnlineGalleryScene::addTopBar() {
    const Layout& screen = layout();
    const double y = screen.T + barHeight() / 2;
    // The cream strip is 14 higher than the bar and its centre 7 lower, so their tops meet and the
    // strip shows as an edge below the bar.
    view()
        .add<RectShape>(Vec2{screen.RW, barHeight() + BAR_EDGE}, dialog_style::CREAM)
        .setPosition({screen.CX, y + BAR_EDGE / 2});
    view().add<RectShape>(Vec2{screen.RW, barHeight()}, BAR_COLOR).setPosition({screen.CX, y});

    const auto widthOfTab = [](Tab tab) { return widthOf(tabPicture(static_cast<int>(tab) + 1, IDLE_PICTURE)); };
    // A button 200 wide puts the tabs 140 apart, so neighbouring pictures overlap.
    const double pitch = TAB_PITCH * widthOfTab(Tab::Best);
    addTab(Tab::Best, addSlot(view(), screen.CX, pitch));
    addTab(Tab::Newest, addSlot(view(), screen.CX - pitch, pitch));
    addTab(Tab::Downloaded, addSlot(view(), screen.CX + pitch, pitch));
    addTab(Tab::Upload, addCornerSlot(view(), RIGHT, widthOfTab(Tab::Upload)));

    const ButtonOptions back = menuButton(*this, BACK_PICTURE, [this] {
        if (actionPopup_) return;
        clear();
        leaveFor(scene_info::home());
    });
    ui::newButton(addCornerSlot(view(), LEFT, widthOf(BACK_PICTURE)), back);
}

void OnlineGalleryScene::addTab(Tab tab, Group& slot) {
    const int number = static_cast<int>(tab) + 1;
    const ButtonOptions idle = menuButton(*this, tabPicture(number, IDLE_PICTURE), [this, tab] {
        if (actionPopup_) return;
        // The cards are about to be removed, and a finger may still hold one of them.
        touches().releaseAllFocus();
        selectTab(tab);
    });
    // No release callback: a tap on the tab that is already selected does not load it again.
    const ButtonOptions selected{.image = image(tabPicture(number, SELECTED_PICTURE)), .overScale = 1};
    // The button does not change its face by itself. `selectTab` does that, so the faces follow
    // `tab_`.
    topButtons_[tab] = ui::newSwitchButton(slot, {idle, selected}, {.autoSwitch = false});
}

void OnlineGalleryScene::selectTab(Tab tab) {
    tab_ = tab;
    for (const auto& [id, button] : topButtons_) button->setDefault(id == tab ? SELECTED_FACE : IDLE_FACE);
    // Cancels the list request of the tab before, whose reply would otherwise fill this one, and
    // removes the cards that index into the old lists.
    clear();
    if (tab == Tab::Downloaded || tab == Tab::Upload) return showOwnVehicles();

    networkMgr_.setLoadingParams(view(), layout().center());
    const auto show = [this](const Json& reply) { showSharedWorks(reply); };
    tab == Tab::Newest ? networkMgr_.requestNewest(show) : networkMgr_.requestBest(show);
}

void OnlineGalleryScene::showSharedWorks(const Json& reply) {
    works_.clear();
    for (const Json& item : reply["items"].items()) works_.push_back(SharedWork::parse(item));
    thumbUrl_ = reply["thumb_url"].text();
    showGrid(std::ssize(works_), [this](WorkCard& card, int index) { fillSharedCard(card, works_[index]); });
}

void OnlineGalleryScene::showOwnVehicles() {
    entries_ = GalleryList::load().entries;
    std::erase_if(entries_, [this](const GalleryEntry& entry) {
        // True means the entry is dropped. Downloaded keeps what has an id, and Upload keeps what
        // is neither uploaded, nor a train, nor temporary.
        return tab_ == Tab::Downloaded ? entry.id.isNull() : entry.uploaded || entry.isTrain || entry.isTemp;
    });
    // The last entries of the stored list come first in the grid.
    std::ranges::reverse(entries_);
    showGrid(std::ssize(entries_), [this](WorkCard& card, int index) { fillOwnCard(card, index); });
}

void OnlineGalleryScene::showGrid(int count, std::function<void(WorkCard&, int)> fillCard) {
    // An empty list gets no pager and no page number.
    if (count == 0) return;
    const PagePaddings margins{.top = 0.045 * layout().H, .cellW = 0.28 * layout().W, .cellH = 0.27 * layout().H};
    // Cells are made as pages come near, long after this function has returned, so the callback
    // holds copies of the count and of `fillCard`.
    const auto renderCell = [=, this](Group& group, PagerSlideView&, const PagerSlideViewCell& cell) {
        auto& card = group.add<WorkCard>(static_cast<int>(tab_));
        // Indexes count from 0: with four works, cells 4 and 5 of the page stay blank and
        // `fillCard` is not called for them.
        cell.index() < count ? fillCard(card, cell.index()) : card.leaveBlank();
    };
    page_slider_view_helper::create(*this, *scrollViewParent_, count, ROWS, COLUMNS, margins, renderCell);
}

}  // namespace dz
