#pragma once

#include "ui/layout/psd_ui_manager.h"
#include "ui/ui_context.h"

namespace dz {

struct TabEntry {
    int tabId = 1;
    /// Of its icon.
    Vec2 offset = {};
};

struct TabStripOptions {
    /// Its group "group" holds a button "car<n>" for each tab, from 1.
    std::string layoutPath = "assets/images/scene/select/tabs/layout.json";
    std::string iconPrefix = "icon";
};

/// A column of paper tabs for choosing a group of courses. The current one stands out to the right.
class TabStrip : public Node {
public:
    struct Tab {
        /// Its place in the strip, from 1.
        int id;
        Handle<DisplayObject> button;
        Handle<Group> selectedLook, unselectedLook;
        Vec2 initPos;
        std::optional<int> currentPage = {};
    };

    TabStrip(const UiContext& scene, const std::vector<TabEntry>& entries, const TabStripOptions& options = {});

    /// Without telling `onSelect`.
    void selectByIndex(int id);
    /// 1 until one has been selected.
    int getCurrentTabId() const { return current_.value_or(1); }
    void recordCurrentPage(int page);
    const std::vector<Tab>& tabs() const { return tabs_; }

    /// The child has pressed another tab than the current one.
    Signal<const Tab&> onSelect;

private:
    void press(int id);

    std::vector<Tab> tabs_;
    std::optional<int> current_;
};

}  // namespace dz
