#pragma once

#include <string_view>

#include "engine/time/tweens.h"
#include "foundation/display/node.h"
#include "game/controls/pad_buttons.h"

// The kinds of control on a pad. Each is built round its own origin, and placed by the pad that owns it.
namespace dz {

class LevelContext;

/// The path of a control's picture.
std::string controlPicture(std::string_view name);

class PadControl : public Node {
protected:
    explicit PadControl(PadButton button) : button_(std::move(button)) {}

    /// Loops the button's `sndName`, if it has one, until `stopSound` or the control's removal.
    void loopSound();
    void stopSound();
    void onRemove() override;

    PadButton button_;

private:
    bool isSounding_ = false;
};

/// Two buttons, one above the other, that report opposite values for as long as they are held.
class TwoWayPad : public PadControl {
public:
    struct Half {
        std::string name;
        /// Pictures; without `pressed` the look stays the same.
        std::string normal, pressed;
        double value;
    };
    static constexpr Vec2 EXTENT{160, 320};

    /// The halves lie `distance` from the centre.
    TwoWayPad(PadButton button, const Half& upper, const Half& lower, double distance);

private:
    void addHalf(const Half& half, double y);
};

/// A knob on an upright track that reports -1 (top) to 1, and springs back to the middle.
class PadSlider : public PadControl {
public:
    PadSlider(PadButton button, LevelContext& ctx, const std::string& knobPicture);

private:
    void slideBy(double step);
    void letGo();

    Handle<LevelContext> ctx_;
    Handle<Group> knob_;
    double travel_;
    Tween glide_;
};

/// On for as long as it is held.
class HoldSwitch : public PadControl {
public:
    explicit HoldSwitch(PadButton button);
};

/// Flips between off and on at each press.
class TwoStateSwitch : public PadControl {
public:
    explicit TwoStateSwitch(PadButton button);

    /// An unavailable switch is off, dimmed and takes no touches. It goes off without a report.
    void setAvailable(bool available);

private:
    void flip();
    void setOn(bool isOn);

    Handle<DisplayObject> offPicture_, onPicture_;
    bool isOn_ = false;
};

}  // namespace dz
