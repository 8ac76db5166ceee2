/*
 * Tracks which of several objects is chosen and tells the callbacks of each change. Fingers come
 * in through touch and code through selectTab, and both end in select. That stores the new tab
 * before it calls anyone, so a callback that asks for the current tab gets the new one.
 */
#include "ui/controls/tab_control.h"

#include "engine/display/group.h"

namespace dz {

TapControl::TapControl(DisplayObject& target, Options options) : Component(target), options_(std::move(options)) {
    if (options_.tabs.empty() && target.asGroup()) options_.tabs = target.asGroup()->childHandles();
    require(!options_.tabs.empty(), "the tab control [{}] has no tabs", target.name());
    selectTab(options_.currentTab ? *options_.currentTab : *options_.tabs.front());
    // The first selection was reported with no previous tab; from here on the first tab counts as
    // its own predecessor.
    previousTab_ = currentTab_;
}

void TapControl::enable() {
    // Without this, a second enable would add another listener to each tab.
    listeners_.clear();
    for (const auto& tab : options_.tabs) {
        if (!tab) continue;
        listeners_.push_back(tab->touchSignal().connect([this](const TouchEvent& event) { return touch(event); }));
    }
}

void TapControl::selectTab(DisplayObject& tab) {
    if (currentTab_.get() != &tab) select(tab, true);
}

bool TapControl::touch(const TouchEvent& event) {
    // Touches on the chosen tab are claimed in every phase, but select nothing again.
    if (event.target == currentTab_.get()) return true;
    return event.phase == options_.triggerPhase && select(*event.target, false);
}

bool TapControl::select(DisplayObject& tab, bool isFake) {
    previousTab_ = std::exchange(currentTab_, tab);
    const bool isHandled = options_.onTriggered && options_.onTriggered(tab, previousTab_.get(), isFake);
    for (const auto& other : options_.tabs) {
        if (other && other.get() != &tab && options_.otherTabsCall) options_.otherTabsCall(*other, previousTab_.get());
    }
    return isHandled;
}

}  // namespace dz
