#pragma once

#include <functional>
#include <optional>

namespace dz {

class Group;

/// Two motor values; an absent one leaves its motor alone.
using MotorPairHandler = std::function<void(std::optional<double>, std::optional<double>)>;

// Pads of plain shapes that need no pictures and no button list, for trying out a new machine.

/// An eight-way stick for the two move values, and a slider for the first control value.
Group& addStickPad(Group& parent, MotorPairHandler onMove, MotorPairHandler onControl);
/// An upright slider for each of the three.
Group& addSliderPad(Group& parent, MotorPairHandler onMove, MotorPairHandler onControl);

}  // namespace dz
