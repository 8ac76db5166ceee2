#include "screens/online_gallery/online_gallery_scene.h"

#include <algorithm>

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/dialogs/dialog_style.h"
#include "engine/input/touches.h"
#include "foundation/display/full_screen.h"
#include "screens/menu/corners.h"
#include "screens/online_gallery/page_slider_view_helper.h"
#include "screens/online_gallery/work_card.h"
#include "shell/scene/scene_helper.h"
#include "shell/sound/gallery_sound_manager.h"
#include "ui/buttons/switch_button.h"

namespace dz {
namespace {

constexpr int ROWS = 2, COLUMNS = 3;
constexpr double BAR_HEIGHT = 0.101;  // of the design's height
constexpr double BAR_EDGE = 14;
constexpr Color BAR_COLOR = Color::rgb(0x318bd9);
// In widths of a button.
constexpr double TAB_PITCH = 0.7;
constexpr double CORNER_INSET = 0.3;

constexpr int IDLE_FACE = 0, SELECTED_FACE = 1;

double barHeight() {
    return BAR_HEIGHT * layout().H;
}

}  // namespace

void OnlineGalleryScene::onCreate() {
    appConfig().pushAction("Enter scene webview");
    setGameBackScene(WhichScene::Current);
    useSoundManager<GallerySoundManager>().startCommonBg();
    addScenery("bg_gallery.json");
    scrollViewParent_ = view().add<Group>();
    addTopBar();
    selectTab(Tab::Newest);
}

void OnlineGalleryScene::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    if (currentPopupPreview_) currentPopupPreview_->removeSelf();
    networkMgr_.removeSelf();
    sndMgr->destroy();
}

void OnlineGalleryScene::clear() {
    networkMgr_.cancelAll();
    isReplayPending_ = false;
    scrollViewParent_->removeChildren();
}

void OnlineGalleryScene::addTopBar() {
    const Layout& screen = layout();
    const double y = screen.T + barHeight() / 2;
    view()
        .add<RectShape>(Vec2{screen.RW, barHeight() + BAR_EDGE}, dialog_style::CREAM)
        .setPosition({screen.CX, y + BAR_EDGE / 2});
    view().add<RectShape>(Vec2{screen.RW, barHeight()}, BAR_COLOR).setPosition({screen.CX, y});

    SwitchButton& best = addTab(Tab::Best);
    const double width = best.member(IDLE_FACE).defaultFace().width();
    best.setPosition({screen.CX, y});
    addTab(Tab::Newest).setPosition({screen.CX - TAB_PITCH * width, y});
    addTab(Tab::Downloaded).setPosition({screen.CX + TAB_PITCH * width, y});
    addTab(Tab::Upload).setPosition({screen.R - CORNER_INSET * width, y});

    auto& back = ui::newButton(view(), menuButton(*this, "/scene/webview/back.png", [this] {
                                   if (actionPopup_) return;
                                   clear();
                                   leaveFor(scene_info::home());
                               }));
    back.setPosition({screen.L + CORNER_INSET * back.defaultFace().width(), y});
}

SwitchButton& OnlineGalleryScene::addTab(Tab tab) {
    const auto picture = [tab](int state) {
        return fmt::format("/scene/webview/ui7-icon-{}-{}.png", static_cast<int>(tab) + 1, state);
    };
    const ButtonOptions idle = menuButton(*this, picture(1), [this, tab] {
        if (actionPopup_) return;
        touches().releaseAllFocus();
        selectTab(tab);
    });
    const ButtonOptions selected{.image = image(picture(2)), .overScale = 1};
    return *(topButtons_[tab] = ui::newSwitchButton(view(), {idle, selected}, {.autoSwitch = false}));
}

void OnlineGalleryScene::selectTab(Tab tab) {
    tab_ = tab;
    for (const auto& [id, button] : topButtons_) button->setDefault(id == tab ? SELECTED_FACE : IDLE_FACE);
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
        return tab_ == Tab::Downloaded ? entry.id.isNull() : entry.uploaded || entry.isTrain || entry.isTemp;
    });
    std::ranges::reverse(entries_);
    showGrid(std::ssize(entries_), [this](WorkCard& card, int index) { fillOwnCard(card, index); });
}

void OnlineGalleryScene::showGrid(int count, std::function<void(WorkCard&, int)> fillCard) {
    if (count == 0) return;
    const PagePaddings margins{.top = 0.045 * layout().H, .cellW = 0.28 * layout().W, .cellH = 0.27 * layout().H};
    const auto renderCell = [=, this](Group& group, PagerSlideView&, const PagerSlideViewCell& cell) {
        auto& card = group.add<WorkCard>(static_cast<int>(tab_));
        cell.index() < count ? fillCard(card, cell.index()) : card.leaveBlank();
    };
    page_slider_view_helper::create(*this, *scrollViewParent_, count, ROWS, COLUMNS, margins, renderCell);
}

}  // namespace dz
