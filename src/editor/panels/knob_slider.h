#pragma once

#include "engine/display/group.h"
#include "ui/lists/axis.h"

namespace dz {

/// A panel's slider, whose knob stays under the finger. Its value runs from 0, at the top or left, to 1.
class KnobSlider final : public Group {
public:
    explicit KnobSlider(Axis axis);

    double value() const { return value_; }
    /// Neither reports a move.
    void setValue(double value);
    void reset() { setValue(0); }

    Signal<const TouchEvent&> onPress, onRelease;
    Signal<const TouchEvent&, double> onMove;

private:
    bool touch(const TouchEvent& event);

    Axis axis_;
    Group* knob_ = nullptr;
    double travel_ = 0;
    double value_ = 0;
    /// From the knob to the finger that holds it.
    std::optional<double> grip_;
};

}  // namespace dz
