#pragma once

#include "ui/components/gesture_component.h"
#include "ui/lists/scroll_motion.h"

namespace dz {

/// Scrolls the content of a vertical list. It waits to see where a finger is going: one that sets off to the right
/// from a card pulls that card out, and any other scrolls.
class VerticalScroller : public GestureComponent {
public:
    struct Options {
        ScrollMotion::Options motion;
        std::function<void(DisplayObject& card, const TouchEvent&)> onPull;
    };

    VerticalScroller(DisplayObject& target, Options options)
        : GestureComponent(target), motion(target, options.motion), onPull_(std::move(options.onPull)) {}

    /// While it is off, a pull in any direction takes the card.
    bool isScrollable = true;
    /// The card that the finger has landed on, which says so itself.
    Handle<DisplayObject> focusChild;
    ScrollMotion motion;

private:
    void began(const TouchEvent& event) override;
    void moved(const TouchEvent& event) override;
    void finished(const TouchEvent& event) override;
    void decide(const TouchEvent& event);

    std::function<void(DisplayObject&, const TouchEvent&)> onPull_;
    /// The latest finger to land; any other is ignored.
    TouchId finger_ = 0;
    Vec2 previous_;
    bool isScrolling_ = false;
};

}  // namespace dz
