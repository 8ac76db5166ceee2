#pragma once

#include <initializer_list>

#include "ui/components/gesture_component.h"
#include "ui/layout/layout_loader.h"

namespace dz {

class SceneSoundManager;

enum class ButtonSignal { Press, Release };

/// A screen's handle on a layout: loads it, finds its layers and wires its buttons. The handlers belong to the buttons,
/// so the manager may go before the layout. A key that leads nowhere, or to no button, throws.
class PsdUiManager {
public:
    /// One key for each level below the root.
    using KeyPath = std::initializer_list<std::string_view>;

    /// With `tapSound`, a press on a top-level layer set to "button=1" plays that manager's tap.
    PsdUiManager(Group& parent, std::string layoutPath, const std::shared_ptr<SceneSoundManager>& tapSound = {});

    /// `getChild("panel", "close")`.
    template <class... Keys>
    DisplayObject& getChild(const Keys&... keys) const {
        return walk({keys...});
    }
    /// Builds that layer once more.
    template <class... Keys>
    DisplayObject& clone(Group& parent, const Keys&... keys) const {
        return loader_.clone(parent, *layoutInfoOf(walk({keys...})).element);
    }

    /// Either handler may be empty.
    DisplayObject& registerButton(KeyPath keys, TouchCallback onPress, TouchCallback onRelease,
                                  std::optional<double> overScale = {}) const;
    void registerButtonAction(std::string_view key, TouchCallback onRelease) const;
    static void addButtonEvent(DisplayObject& button, ButtonSignal kind, TouchCallback handler);
    void setTargetButtonVisible(std::string_view key, bool isVisible) const { getChild(key).setVisible(isVisible); }

    LayoutNode& getLayout() const { return loader_.node(); }
    const std::string& getImagePath() const { return loader_.imagePath(); }
    void addToParent(Group& parent) const { parent.insert(getLayout()); }

private:
    DisplayObject& walk(KeyPath keys) const;

    PSDLoader loader_;
};

}  // namespace dz
