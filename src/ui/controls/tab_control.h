#pragma once

#include <vector>

#include "ui/components/component.h"

namespace dz {

/// Keeps one of several objects selected. The first selection is made, and reported, as the component is added.
class TapControl : public Component {
public:
    struct Options {
        /// The target's children unless given.
        std::vector<Handle<DisplayObject>> tabs;
        /// The first tab unless given.
        DisplayObject* currentTab = nullptr;
        TouchPhase triggerPhase = TouchPhase::Began;
        /// `isFake` when code, not a finger, has chosen. Answers whether the touch is dealt with.
        std::function<bool(DisplayObject& tab, DisplayObject* previous, bool isFake)> onTriggered;
        std::function<void(DisplayObject& otherTab, DisplayObject* previous)> otherTabsCall;
    };

    TapControl(DisplayObject& target, Options options);

    void enable() override;
    void disable() override { listeners_.clear(); }

    void selectTab(DisplayObject& tab);
    DisplayObject* getCurrentTab() const { return currentTab_.get(); }
    DisplayObject* getPreviousTab() const { return previousTab_.get(); }

private:
    bool touch(const TouchEvent& event);
    bool select(DisplayObject& tab, bool isFake);

    Options options_;
    Handle<DisplayObject> currentTab_, previousTab_;
    std::vector<Subscription> listeners_;
};

}  // namespace dz
