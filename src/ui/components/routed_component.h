#pragma once

#include "foundation/touch/touch_manager.h"
#include "ui/components/component.h"

namespace dz {

/// A component that hears its target's touches through the TouchManager, and so can share a finger with a list.
class RoutedComponent : public Component {
public:
    void enable() override {
        touchManager().registerObject(target(), *this, [this](const RoutedTouch& event) { return touch(event); });
    }
    /// Each touch that the target holds is cancelled first.
    void disable() override { touchManager().unregister(target(), *this); }

protected:
    using Component::Component;

    virtual bool touch(const RoutedTouch& event) = 0;
};

}  // namespace dz
