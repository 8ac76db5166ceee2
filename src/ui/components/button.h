#pragma once

#include "ui/components/gesture_component.h"
#include "ui/components/press.h"

namespace dz {

/// Turns any display object into a push button. Every press ends in exactly one of release, ensure and cancel, unless
/// the button is disabled first.
class Button : public GestureComponent {
public:
    struct Options {
        TouchCallback onPress, onRelease, ensure, onCancel;
        double overScale = DEFAULT_OVER_SCALE;
        /// The size of the area in which a release counts, in place of the target's bounds.
        std::optional<Vec2> region;
        ui::Filter filter;
    };

    Button(DisplayObject& target, Options options);

    void disable() override;
    bool pressed() const { return look_.isOn(); }

    Signal<const TouchEvent&> onPress;
    /// The finger has lifted inside the area.
    Signal<const TouchEvent&> onRelease;
    /// It has lifted outside, or a conflicting button was released first.
    Signal<const TouchEvent&> onEnsure;
    Signal<const TouchEvent&> onCancel;
    /// The pressed look goes on and off.
    Signal<> onPressView, onReleaseView;

    double overScale;

private:
    void began(const TouchEvent& event) override;
    void moved(const TouchEvent& event) override;
    void finished(const TouchEvent& event) override;
    void showPressed(bool isPressed);
    /// False when the press had been excluded.
    bool leaveLivePresses();

    std::optional<Vec2> region_;
    ui::Filter filter_;
    ui::PressedLook look_;
};

}  // namespace dz
