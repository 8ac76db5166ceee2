#pragma once

#include <functional>
#include <vector>

#include "engine/display/group.h"

namespace dz {

class UiContext;

/// The course editor's column of tabs: four red tabs placed by the selection screen's tab layout, and a fainter fifth
/// below them. The current one stands out to the right.
class EditorTabPanel {
public:
    struct Tab {
        int id;
        Handle<DisplayObject> button;
        Vec2 restPosition;
        std::optional<int> currentPage = {};
    };

    EditorTabPanel(const UiContext& scene, Group& parent);

    /// Marks the tab, without telling the callback.
    void selectByIndex(int id);
    /// Hears a press on another tab than the current one, before that tab is marked.
    void attachSelect(std::function<void(int id)> onSelect) { onSelect_ = std::move(onSelect); }
    /// 1 while none is current.
    int getCurrentTabId() const { return current_.value_or(1); }
    void eachTabs(const std::function<void(const Tab&)>& visit) const;
    /// Notes the page on the current tab.
    void recordCurrentPage(int page);

private:
    void press(int id);

    Handle<Group> group_;
    std::vector<Tab> tabs_;
    std::optional<int> current_;
    std::function<void(int)> onSelect_;
};

}  // namespace dz
