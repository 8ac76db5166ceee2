/*
 * Fills the placeholders of a layout with tabs, each carrying a selected and an unselected look of
 * which one is shown. A press reports the new tab through onSelect and then selects it;
 * selectByIndex does the second step alone. No tab looks selected until one of these has run.
 */
#include "screens/select/tab_strip.h"

#include "config/asset_paths.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr double SELECTED_SHIFT = 38;
constexpr Color SELECTED_TINT = Color::rgb(0xff8a2a);

// The paper is added before the icon, so the icon lies on top. Only the icon is tinted.
Group& addLook(Group& button, std::string_view paper, const std::string& icon, Vec2 offset, Color tint) {
    const std::string folder = image("/scene/select/tabs/images/");
    auto& look = button.add<Group>();
    images().newImageRect(look, folder + std::string(paper));
    auto& picture = images().newImageRect(look, folder + icon);
    picture.setPosition(offset);
    picture.setFillColor(tint);
    return look;
}

}  // namespace

TabStrip::TabStrip(const UiContext& scene, const std::vector<TabEntry>& entries, const TabStripOptions& options) {
    const PsdUiManager strip(*this, options.layoutPath);
    for (const TabEntry& entry : entries) {
        // Ids follow the order of the entries from 1, so a tab is found at index id - 1. The tabId
        // of an entry picks only its icon.
        const int id = static_cast<int>(tabs_.size()) + 1;
        const auto onPress = [this, id, tapSound = scene.tapSound()](const TouchEvent&) {
            tapSound();
            press(id);
        };
        DisplayObject& button = strip.registerButton({"group", fmt::format("car{}", id)}, onPress, {}, 1);
        require(button.asGroup(), "{}: tab {} is no placeholder", options.layoutPath, id);
        const std::string icon = fmt::format("{}-{}.png", options.iconPrefix, entry.tabId);
        Group& selected = addLook(*button.asGroup(), "paper-1.png", icon, entry.offset, SELECTED_TINT);
        Group& unselected = addLook(*button.asGroup(), "paper-2.png", icon, entry.offset, Color::grey(1));
        selected.setVisible(false);
        tabs_.push_back({id, button, selected, unselected, button.position()});
    }
    strip.getLayout().centering();
    strip.getLayout().setPosition({});
}

// The signal goes out while current_ still names the old tab, so a listener can call
// recordCurrentPage for the tab being left. Pressing the current tab does nothing.
void TabStrip::press(int id) {
    if (current_ == id) return;
    onSelect.emit(tabs_.at(id - 1));
    selectByIndex(id);
}

void TabStrip::selectByIndex(int id) {
    current_ = id;
    for (const Tab& tab : tabs_) {
        const bool isCurrent = tab.id == id;
        tab.selectedLook->setVisible(isCurrent);
        tab.unselectedLook->setVisible(!isCurrent);
        // Counted from the layout's position and not from the present one, so repeated selections
        // do not add up: a tab at x 10 stands at 48 when selected and returns to 10.
        tab.button->setPosition(tab.initPos + Vec2{isCurrent ? SELECTED_SHIFT : 0, 0});
    }
}

// Before the first selection there is no tab to remember the page for, and it is dropped.
void TabStrip::recordCurrentPage(int page) {
    if (current_) tabs_.at(*current_ - 1).currentPage = page;
}

}  // namespace dz
