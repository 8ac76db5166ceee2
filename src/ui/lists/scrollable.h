#pragma once

#include "ui/components/gesture_component.h"
#include "ui/components/routed_component.h"
#include "ui/lists/fingers.h"
#include "ui/lists/scroll_motion.h"

namespace dz {

/// Scrolls its target inside that one's parent, with any number of fingers. It also takes over a moving finger that
/// nobody holds, such as one that a cell has let go.
class Scrollable : public RoutedComponent {
public:
    struct Options {
        Axis mode = Axis::Horizontal;
        /// How much longer the target is than its parent.
        double overflow = 0;
        ListPadding padding;
        bool isScrollable = true;
        /// Its own, unless given.
        TimerManager* timerMgr = nullptr;
        TransitionManager* transMgr = nullptr;
        /// Hears every event first, while scrolling is on.
        TouchCallback touchCallBack;
        /// Runs at the end of each touch that it held, and after `settle`.
        TouchCallback onAfter;
    };

    Scrollable(DisplayObject& target, Options options);

    void setScrollable(bool isScrollable) { options_.isScrollable = isScrollable; }
    /// Brings the content into range, as if a finger had just lifted; also while scrolling is off.
    void settle();
    /// It may be changed in place.
    ScrollRange& range() { return motion_.range; }

private:
    bool touch(const RoutedTouch& event) override;
    void trackOnly(const TouchEvent& event);
    void move(const TouchEvent& event);
    void lift(const TouchEvent& event);

    Options options_;
    Fingers fingers_;
    ScrollMotion motion_;
};

}  // namespace dz
