/*
 * Builds the column of tabs at the left edge of the screen and keeps track of the current one. The
 * constructor reads the places from a layout, makes a pressable rectangle for each and sets the
 * group in position. A press runs the callback and then moves the tabs. Ids count from 1, so the
 * tab with a given id stands at id - 1 in the vectors.
 */
#include "devtools/editor_gallery/editor_tab_panel.h"

#include <fmt/format.h>

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "foundation/touch/touch_record.h"
#include "ui/components/button.h"
#include "ui/layout/psd_ui_manager.h"
#include "ui/ui_context.h"

namespace dz {
namespace {

constexpr std::string_view LAYOUT = "assets/images/scene/select/tabs/layout.json";
constexpr int LAID_OUT_TABS = 4;
constexpr Vec2 TAB_SIZE{295, 221};
constexpr Color TAB_RED{1, 0, 0, 0.75};
constexpr Color LAST_TAB_RED{1, 0, 0, 0.25};
constexpr double SELECTED_SHIFT = 38;
constexpr double BEYOND_LEFT_EDGE = 100;

}  // namespace

EditorTabPanel::EditorTabPanel(const UiContext& scene, Group& parent) : group_(parent.add<Group>()) {
    group_->setName("editor_tabs");
    std::vector<Vec2> places;
    {
        // The layout is built in a throwaway group just to read its positions. It has to be gone
        // before contentBounds is asked below, or its contents would count towards the bounds.
        Group& scratch = group_->add<Group>();
        const PsdUiManager layout(scratch, std::string(LAYOUT));
        for (int id = 1; id <= LAID_OUT_TABS; ++id) {
            places.push_back(layout.getChild("group", fmt::format("car{}", id)).position());
        }
        scratch.removeSelf();
    }
    // The fifth place repeats the last vertical step: with y at 300 and 530 for the last two, it
    // lies at 760, with the same x.
    places.push_back(places.back() + Vec2{0, places.back().y - places[places.size() - 2].y});

    const auto tapSound = scene.tapSound();
    for (int id = 1; id <= std::ssize(places); ++id) {
        auto& tab = group_->add<RectShape>(TAB_SIZE, id <= LAID_OUT_TABS ? TAB_RED : LAST_TAB_RED);
        tab.setName(fmt::format("editor_tab_{}", id));
        tab.setPosition(places[id - 1]);
        component::add<Button>(tab, {.onPress = [this, id, tapSound](const TouchEvent&) {
                                   tapSound();
                                   press(id);
                               }});
        tabs_.push_back({id, tab, places[id - 1]});
    }
    const Rect bounds = group_->contentBounds();
    // Measured while every tab is at rest. With xMin at -150 the group goes to L + 50, which puts
    // its left edge at L - 100.
    group_->setPosition({layout().L - BEYOND_LEFT_EDGE - bounds.xMin, layout().CY - bounds.center().y});
}

void EditorTabPanel::press(int id) {
    if (current_ == id) return;
    // The old tab is still current here, so a recordCurrentPage made from the callback notes the
    // page on the tab being left.
    if (onSelect_) onSelect_(id);
    selectByIndex(id);
}

void EditorTabPanel::selectByIndex(int id) {
    current_ = id;
    for (const Tab& tab : tabs_) {
        // Counted from the rest position, so that repeated selections do not add up.
        if (tab.button) tab.button->setPosition(tab.restPosition + Vec2{tab.id == id ? SELECTED_SHIFT : 0, 0});
    }
}

void EditorTabPanel::eachTabs(const std::function<void(const Tab&)>& visit) const {
    for (const Tab& tab : tabs_) visit(tab);
}

void EditorTabPanel::recordCurrentPage(int page) {
    if (current_) tabs_.at(*current_ - 1).currentPage = page;
}

}  // namespace dz
