#pragma once

#include <optional>
#include <string>

#include "foundation/display/node.h"

namespace dz {

/// A knob on a track, with a value from 0 at the left or top to 1. The knob moves by as much as the finger does, and
/// never jumps to it.
class ScaleSlider final : public Node {
public:
    struct Options {
        std::string top;     ///< The knob's picture.
        std::string bottom;  ///< The track's.
        bool isHorizontal = true;
        /// Which way across the track the knob's larger touch area reaches: 1 down, -1 up, 0 both ways alike. It is
        /// kept from whatever lies on the other side.
        double reachSide = 0;
        /// How far past the knob's picture it may reach on that side (downwards when it reaches both ways), such as
        /// to the edge of the screen; as far as its margin takes it unless given.
        std::optional<double> reach;
    };

    explicit ScaleSlider(const Options& options);

    double value() const { return value_; }
    /// Keeps a value beyond 0 to 1 as it is, with the knob at the nearer end, and reports a move.
    void setSliderValue(double value);
    /// Whether the latest move came from `setSliderValue`, not from a finger.
    bool isFake() const { return isFake_; }
    /// With the touch area around it.
    Group& top() const { return *top_; }

    Signal<> onPress, onMove, onRelease;

private:
    bool touch(const TouchEvent& event);
    void slideBy(double step);
    void placeKnob(double offset);

    Vec2 axis_;
    Group* top_ = nullptr;
    double travel_ = 0;
    double value_ = 0;
    bool isFake_ = false;
    std::optional<TouchId> finger_;
    /// Along the axis; absent until the finger's first move, which is left out.
    std::optional<double> fingerAt_;
};

}  // namespace dz
