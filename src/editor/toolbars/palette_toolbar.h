#pragma once

#include <vector>

#include "editor/palettes/palette.h"
#include "editor/panels/select_panel.h"
#include "editor/toolbars/toolbar.h"

namespace dz {

class ColorPanel;
class FreeBuild;

/// What a tablet's row of tabs does when the panels make way. A phone's column always goes.
enum class TabRow { Stays, Goes };

/// A toolbar of the free build: tabs, each with a palette to pull pieces out of, and the shared colour panel.
class PaletteToolbar : public Toolbar {
public:
    ColorPanel& colorPanel() const { return *colorPanel_; }

    /// Fills the current tab, and takes the colour panel over from the other toolbar.
    void loadCurrentTab();
    /// Every palette shows its far end, and then glides to its start.
    void scroll();

    void show(Millis panelDelay = {}, Callback onComplete = {}) override;
    void hide(Millis time = SLIDE_TIME) override;
    /// Slides the tabs and the colours out, and leaves the strip.
    void hidePanel(TabRow row, Millis time = SLIDE_TIME);

protected:
    struct Tab {
        TabInfo info;
        DragScrollList* list;
        Palette* palette;
        /// The copy that casts the shadows. It is built when the tab is first opened, and keeps that colour.
        Palette* shadow = nullptr;
    };

    /// Without `sharedColors` it makes the colour panel itself.
    PaletteToolbar(FreeBuild& page, const std::vector<TabInfo>& tabs, const SelectPanel::Style& style,
                   ColorPanel* sharedColors = nullptr);

    const std::vector<Tab>& tabs() const { return tabs_; }
    Palette& currentPalette() const { return *tabs_[current_].palette; }
    /// The child has picked a colour for the current tab.
    virtual void onColor(const std::string& colorName);
    void putTabsAway();

private:
    void addTab(const TabInfo& info);
    void createSelectPanel(const std::vector<TabInfo>& tabs, const SelectPanel::Style& style);
    void selectTab(int index);
    void openCurrentTab();
    void enterFrame() override;
    void onListsShown(Millis panelDelay) override;

    FreeBuild& page_;
    std::vector<Tab> tabs_;
    int current_ = 0;
    ColorPanel* colorPanel_;
    SelectPanel* selectPanel_ = nullptr;
    Vec2 tabsShown_, tabsHidden_;
};

}  // namespace dz
