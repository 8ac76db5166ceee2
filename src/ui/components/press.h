#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/vec2.h"

// What the two kinds of button component have in common.
namespace dz {

class DisplayObject;

inline constexpr double DEFAULT_OVER_SCALE = 0.96;

/// What a button's valid release writes to the action log; an attachment of that button.
struct ActionInfo {
    std::string text;
};

namespace ui {

/// Which buttons, held at the same time, exclude each other: by default all. The rule is that of collision filters.
struct Filter {
    /// Buttons that share a positive index always conflict, and those that share a negative one never do.
    int groupIndex = 0;
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;

    constexpr bool checkConflict(const Filter& other) const {
        if (groupIndex == other.groupIndex && groupIndex != 0) return groupIndex > 0;
        return (maskBits & other.categoryBits) != 0 && (categoryBits & other.maskBits) != 0;
    }
};

/// Scales a button while it is pressed, on top of whatever scale it has.
class PressedLook {
public:
    bool isOn() const { return factor_.has_value(); }
    // Each answers whether the look changed.
    bool putOn(DisplayObject& button, double factor);
    bool takeOff(DisplayObject& button);

private:
    std::optional<double> factor_;
    Vec2 normalScale_;
};

/// Whether a stage point lies in the button's bounds, or in a box of the size `region` around their centre.
bool isInButtonArea(const DisplayObject& button, std::optional<Vec2> region, Vec2 point);

void logButtonAction(const DisplayObject& button);

}  // namespace ui
}  // namespace dz
