#pragma once

#include "ui/components/gesture_component.h"
#include "ui/components/press.h"
#include "ui/components/routed_component.h"

namespace dz {

/// A push button for the cells of lists and pagers. It follows one finger, and calls back only for a press and for a
/// release that counts.
class FocusButton : public RoutedComponent {
public:
    struct Options {
        TouchCallback onPress, onRelease;
        /// Hears the fingers that began elsewhere and pass over the button. Not in tap mode.
        TouchCallback onEvent;
        double overScale = DEFAULT_OVER_SCALE;
        /// The size of the button's area, or in tap mode that of the box which the finger must stay in.
        std::optional<Vec2> region;
        ui::Filter filter;
        /// Gives the finger up to the list underneath once it has strayed from where it landed.
        bool tap = false;
    };

    FocusButton(DisplayObject& target, Options options) : RoutedComponent(target), options_(std::move(options)) {}

    bool pressed() const { return look_.isOn(); }

private:
    bool touch(const RoutedTouch& event) override;
    void press(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void finish(const TouchEvent& event);
    bool isInArea(Vec2 point) const;
    void excludeOthers();
    void letGo();

    Options options_;
    ui::PressedLook look_;
    std::optional<TouchId> eid_;
    /// Where the finger landed, from the target's origin on the stage.
    Vec2 startPos_;
};

}  // namespace dz
