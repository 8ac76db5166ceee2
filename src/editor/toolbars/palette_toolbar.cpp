#include "editor/toolbars/palette_toolbar.h"

#include "config/platform.h"
#include "editor/dragging/free_drag.h"
#include "editor/draw_scene.h"
#include "editor/pages/free_build.h"
#include "editor/panels/color_panel.h"
#include "editor/placing.h"
#include "foundation/time/entrances.h"
#include "ui/lists/drag_scroll_list.h"

namespace dz {
namespace {

// In design units. A phone's tabs cover the left of the strip, and the colours its right.
constexpr ListPadding PHONE_PADDING{220, 140}, TABLET_PADDING{80, 100};
constexpr double LIST_OVERHANG = 30;
/// Between the strip's last card, scrolled to the end, and the colour panel.
constexpr double COLOR_PANEL_GAP = 30;

/// How far a tablet's row is tucked under the strip.
constexpr double ROW_TUCK = 8;

constexpr Millis ROLL_DELAY = 500ms;
constexpr Millis ROLL_TIME = 1000ms;
constexpr Millis COLOR_SWITCH_TIME = 200ms;

/// The bottom corner of the usable area on that side, raised clear of a rounded corner of the screen.
Vec2 bottomCorner(double x) {
    return {x, layout().B - layout().cornerClearance(0)};
}

}  // namespace

PaletteToolbar::PaletteToolbar(FreeBuild& page, const std::vector<TabInfo>& tabs, const SelectPanel::Style& style,
                               ColorPanel* sharedColors)
    : Toolbar(page.scene()), page_(page), colorPanel_(sharedColors) {
    if (!colorPanel_) {
        colorPanel_ = &add<ColorPanel>(scene());
        colorPanel_->dockAt(bottomCorner(layout().R));
    }
    for (const TabInfo& info : tabs) addTab(info);
    createSelectPanel(tabs, style);
    // Above the strip, which it covers at the right.
    colorPanel_->toFront();
}

void PaletteToolbar::addTab(const TabInfo& info) {
    const auto [leading, trailing] = pf().isPhone() ? PHONE_PADDING : TABLET_PADDING;
    // Scrolled to its end, the strip brings its last card out from under the colour panel.
    const double clearOfColors = colorPanel_->contentWidth() + ppi(COLOR_PANEL_GAP);
    Palette& palette = createLayoutFromPSD(layoutGroup(), info);
    DragScrollList& list = createScrollView(layoutGroup(), {layout().RW + ppi(LIST_OVERHANG), base().height()},
                                            {ppi(leading), std::max(ppi(trailing), clearOfColors)}, palette, info.oy);
    list.setName(info.name);
    list.attachNewCardRender(
        [this](DisplayObject& card) { return &page_.drag().createPiece(card.ensure<PaletteCard>().name); });
    list.dealWithSpecialDrag(
        [this](DisplayObject& piece, const CardTouch& began) { page_.drag().takeNew(*piece.as<Piece>(), began); });
    list.render();
    placeTopLeft(list, {layout().L - ppi(LIST_OVERHANG), base().contentBounds().yMin});
    list.setVisible(tabs_.empty());
    tabs_.push_back({info, &list, &palette});
}

void PaletteToolbar::createSelectPanel(const std::vector<TabInfo>& tabs, const SelectPanel::Style& style) {
    selectPanel_ = &add<SelectPanel>(scene(), tabs, style);
    selectPanel_->selectByIndex(current_);
    Vec2 wayOut;
    if (pf().isPhone()) {
        placeBottomLeft(*selectPanel_, bottomCorner(layout().L));
        // With the chosen card, which stands out.
        wayOut = {layout().L - selectPanel_->contentBounds().xMax, 0};
    } else {
        // Below the strip, as much of it as the screen has room for.
        const double top = base().contentBounds().yMax - ROW_TUCK;
        placeTopLeft(*selectPanel_,
                     {layout().L, std::min(top, bottomCorner(layout().L).y - selectPanel_->contentHeight())});
        wayOut = {0, base().height() + selectPanel_->height()};
        insert(base());
        insert(layoutGroup());
    }
    tabsShown_ = selectPanel_->position();
    tabsHidden_ = tabsShown_ + wayOut;
    selectPanel_->onSelect = [this](int index) { selectTab(index); };
}

// Tabs and colours.

void PaletteToolbar::selectTab(int index) {
    current_ = index;
    openCurrentTab();
    if (tabs_[index].info.hasColor()) return colorPanel_->slideIn(COLOR_SWITCH_TIME);
    colorPanel_->slideOut(COLOR_SWITCH_TIME);
}

void PaletteToolbar::openCurrentTab() {
    Tab& tab = tabs_[current_];
    tab.palette->open();
    if (tab.info.hasColor()) colorPanel_->setTargetColor(tab.info.name, tab.palette->currentColor());
    if (!tab.shadow) {
        tab.shadow = &createLayoutFromPSD(agentGroup(), tab.info);
        tab.shadow->showColor(tab.palette->currentColor(), true);
    }
    for (const Tab& each : tabs_) {
        each.list->setVisible(&each == &tab);
        if (each.shadow) each.shadow->setVisible(&each == &tab);
    }
    redrawShadows();
}

void PaletteToolbar::loadCurrentTab() {
    openCurrentTab();
    colorPanel_->attachSelect([this](const std::string& colorName) {
        if (tabs_[current_].info.hasColor()) onColor(colorName);
    });
}

void PaletteToolbar::onColor(const std::string& colorName) {
    currentPalette().showColor(colorName);
}

void PaletteToolbar::enterFrame() {
    const Tab& tab = tabs_[current_];
    if (tab.shadow) alignCopy(*tab.shadow, *tab.palette);
}

// Sliding.

void PaletteToolbar::scroll() {
    for (const Tab& tab : tabs_) tab.list->roll(ROLL_DELAY, ROLL_TIME);
}

void PaletteToolbar::show(Millis panelDelay, Callback onComplete) {
    Toolbar::show(panelDelay, std::move(onComplete));
    objectTransIn(*selectPanel_, {.x = tabsShown_.x, .y = tabsShown_.y, .transMgr = &scene().transMgr});
}

void PaletteToolbar::onListsShown(Millis panelDelay) {
    if (tabs_[current_].info.hasColor()) colorPanel_->slideIn(SLIDE_TIME, panelDelay);
}

void PaletteToolbar::hide(Millis time) {
    Toolbar::hide(time);
    hidePanel(TabRow::Goes, time);
}

void PaletteToolbar::hidePanel(TabRow row, Millis time) {
    if (pf().isPhone() || row == TabRow::Goes) {
        objectTransOut(*selectPanel_,
                       {.time = time, .x = tabsHidden_.x, .y = tabsHidden_.y, .transMgr = &scene().transMgr});
    }
    colorPanel_->slideOut(time);
}

void PaletteToolbar::putTabsAway() {
    selectPanel_->setPosition(tabsHidden_);
}

}  // namespace dz
